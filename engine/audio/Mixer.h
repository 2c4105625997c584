#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Sound;

/// The sound device. Without one, or when nobody is listening, every operation does nothing.
class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();
  static Mixer& Inst();

  /// The length of a baked sound file of this size.
  [[nodiscard]] static float SecondsIn(std::uintmax_t fileBytes);

  /// Gives the number of the new voice.
  int Play(const Sound& sound, bool loop, float volume);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  void SetPaused(int voice, bool paused);
  /// Holds every voice while the app is in the background.
  void SetSuspended(bool suspended);

 private:
  struct Channel {
    int voice = 0;
    bool paused = false;
  };

  bool Open();
  template <class F>
  void ForChannelOf(int voice, F action);

  std::map<std::string, Mix_Chunk*> m_chunks;
  /// Empty while there is no device.
  std::vector<Channel> m_channels;
  int m_lastVoice = 0;
  bool m_triedOpening = false;
};

}  // namespace engine
