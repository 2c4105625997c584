#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A sound file. Its samples are read when it is first heard.
class Sound {
 public:
  Sound(std::string file, float length) : m_file(std::move(file)), m_length(length) {}

  /// In seconds.
  [[nodiscard]] float Length() const { return m_length; }
  [[nodiscard]] const std::string& File() const { return m_file; }

 private:
  std::string m_file;
  float m_length;
};

using SoundPtr = std::shared_ptr<const Sound>;

/// Plays sounds. It keeps time by the real clock, so it behaves the same where there is no sound device.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  /// Plays `clip` from its start, cutting off the earlier one.
  void Play();
  /// Plays `sound` over whatever else this source plays.
  void PlayOneShot(SoundPtr sound);
  void Stop();
  void Pause();
  void Resume();
  [[nodiscard]] bool IsPlaying() const;

  [[nodiscard]] float Volume() const { return m_volume; }
  void SetVolume(float volume);
  [[nodiscard]] bool IsMuted() const { return m_muted; }
  void SetMuted(bool muted);

  void Bind(Fields& fields) override;
  void OnDisable() override { Stop(); }

  SoundPtr clip;
  bool loop = false;

 private:
  struct Voice {
    int id;
    double endsAt;
    bool oneShot;
  };

  void Start(const Sound& sound, bool oneShot);
  void ApplyVolume() const;

  std::vector<Voice> m_voices;
  float m_volume = 1;
  bool m_muted = false, m_paused = false;
  double m_pausedAt = 0;
};

}  // namespace engine
