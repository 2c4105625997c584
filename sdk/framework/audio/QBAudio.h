#pragma once

#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin {

/// The SDK's own three channels, apart from the game's sound. A callback comes after the clip's length in game time,
/// whatever has happened to the sound meanwhile; a missing clip has no length.
class QBAudio : public engine::Component {
 public:
  static QBAudio& Ins();

  /// These two cut off what their channel is playing.
  void PlayMusic(const engine::SoundPtr& clip);
  void PlaySound(const engine::SoundPtr& clip, engine::Action callback = {});
  /// Plays over the other UI sounds.
  void Play2DSound(const engine::SoundPtr& clip, engine::Action callback = {});
  static void Play(const engine::SoundPtr& clip, engine::AudioSource& source, bool isUI, engine::Action callback = {});

  void StopMusic();
  void StopSound();
  void StopUISound();
  void StopAllSound();
  void Pause();

  /// The mutes and the volumes are stored.
  void Mute();
  void UnMute();
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void SetUIVolume(float volume);
  void LoadConfig();
  void SaveConfig();

 private:
  struct Channel {
    std::string_view volumeKey, muteKey;
    engine::Ref<engine::AudioSource> source;
    float defaultVolume = 1;
  };
  enum { kMusic, kSound, kUI };

  void OnCreate() override;
  void PlayOn(int channel, const engine::SoundPtr& clip, engine::Action callback);
  void SetVolume(int channel, float volume);
  void SetMuted(bool muted);

  Channel m_channels[3] = {
      {"MusicVolume", "MusicVolumeMute"}, {"SoundVolume", "SoundVolumeMute"}, {"UIVolume", "UIVolumeNute"}};
};

}  // namespace Quobin
