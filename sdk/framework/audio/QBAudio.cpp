#include "sdk/framework/audio/QBAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin {

using namespace engine;

QBAudio& QBAudio::Ins() { return SDK::SceneSingle<QBAudio>(); }

void QBAudio::OnCreate() {
  Instance<QBAudio>() = this;
  for (Channel& channel : m_channels) channel.source = GetNode().Add<AudioSource>();
  LoadConfig();
}

void QBAudio::PlayMusic(const SoundPtr& clip) { PlayOn(kMusic, clip, {}); }
void QBAudio::PlaySound(const SoundPtr& clip, Action callback) { PlayOn(kSound, clip, std::move(callback)); }
void QBAudio::Play2DSound(const SoundPtr& clip, Action callback) { PlayOn(kUI, clip, std::move(callback)); }

void QBAudio::PlayOn(int channel, const SoundPtr& clip, Action callback) {
  AudioSource& source = *m_channels[channel].source;
  source.SetVolume(m_channels[channel].defaultVolume);
  Play(clip, source, channel == kUI, std::move(callback));
}

void QBAudio::Play(const SoundPtr& clip, AudioSource& source, bool isUI, Action callback) {
  if (clip && isUI) {
    source.PlayOneShot(clip);
  } else if (clip) {
    source.clip = clip;
    source.Play();
  }
  if (callback) Tween::Delay(source, clip ? clip->Length() : 0, std::move(callback));
}

void QBAudio::StopMusic() { m_channels[kMusic].source->Stop(); }
void QBAudio::StopSound() { m_channels[kSound].source->Stop(); }
void QBAudio::StopUISound() { m_channels[kUI].source->Stop(); }

void QBAudio::StopAllSound() {
  for (Channel& channel : m_channels) channel.source->Stop();
}

void QBAudio::Pause() {
  for (Channel& channel : m_channels) channel.source->Pause();
}

void QBAudio::Mute() { SetMuted(true); }
void QBAudio::UnMute() { SetMuted(false); }

void QBAudio::SetMuted(bool muted) {
  for (Channel& channel : m_channels) channel.source->SetMuted(muted);
  SaveConfig();
}

void QBAudio::SetMusicVolume(float volume) { SetVolume(kMusic, volume); }
void QBAudio::SetSoundVolume(float volume) { SetVolume(kSound, volume); }
void QBAudio::SetUIVolume(float volume) { SetVolume(kUI, volume); }

void QBAudio::SetVolume(int channel, float volume) {
  m_channels[channel].source->SetVolume(volume);
  m_channels[channel].defaultVolume = volume;
  SaveConfig();
}

void QBAudio::LoadConfig() {
  const Preferences& stored = Preferences::Inst();
  for (Channel& channel : m_channels) {
    channel.source->SetVolume(stored.GetFloat(channel.volumeKey, channel.defaultVolume));
    channel.source->SetMuted(stored.GetInt(channel.muteKey) == 1);
  }
}

void QBAudio::SaveConfig() {
  for (const Channel& channel : m_channels) {
    Preferences::Inst().SetFloat(channel.volumeKey, channel.source->Volume());
    Preferences::Inst().SetInt(channel.muteKey, channel.source->IsMuted());
  }
}

}  // namespace Quobin
