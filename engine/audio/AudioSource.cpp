/*
 * Plays a clip and one-shot sounds through the mixer, noting for each voice the real time at which
 * it ends. Whether something plays is told from those times, not asked of the device. Every start
 * first resumes the source and forgets the voices that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Bind(Fields& fields) {
  ENGINE_BIND(fields, clip, loop);
  fields("volume", m_volume);
}

void AudioSource::Play() {
  for (Voice& voice : m_voices) {
    if (voice.oneShot) continue;
    Mixer::Inst().Stop(voice.id);
    // Still counts as ended after `Resume` adds the paused time to it, so `Start` drops it.
    voice.endsAt = -std::numeric_limits<double>::infinity();
  }
  if (clip) Start(*clip, false);
}

void AudioSource::PlayOneShot(SoundPtr sound) {
  if (sound) Start(*sound, true);
}

void AudioSource::Start(const Sound& sound, bool oneShot) {
  // Must come before the erasing: it moves the end times on by the pause, without which held
  // voices could look finished.
  Resume();
  const double now = Clock::Inst().RealTime();
  std::erase_if(m_voices, [&](const Voice& voice) { return voice.endsAt <= now; });

  const bool looping = loop && !oneShot;
  const int id = Mixer::Inst().Play(sound, looping, m_muted ? 0 : m_volume);
  m_voices.push_back({id, looping ? std::numeric_limits<double>::infinity() : now + sound.Length(), oneShot});
}

void AudioSource::Stop() {
  for (const Voice& voice : std::exchange(m_voices, {})) Mixer::Inst().Stop(voice.id);
  m_paused = false;
}

void AudioSource::Pause() {
  if (std::exchange(m_paused, true)) return;
  m_pausedAt = Clock::Inst().RealTime();
  for (const Voice& voice : m_voices) Mixer::Inst().SetPaused(voice.id, true);
}

void AudioSource::Resume() {
  if (!std::exchange(m_paused, false)) return;
  for (Voice& voice : m_voices) {
    // Paused at 11 s and resumed at 15 s, a voice due to end at 12 s now ends at 16 s; a looping
    // one stays at infinity.
    voice.endsAt += Clock::Inst().RealTime() - m_pausedAt;
    Mixer::Inst().SetPaused(voice.id, false);
  }
}

bool AudioSource::IsPlaying() const {
  const double now = Clock::Inst().RealTime();
  return !m_paused && std::ranges::any_of(m_voices, [&](const Voice& voice) { return voice.endsAt > now; });
}

void AudioSource::SetVolume(float volume) {
  // NaN fails the comparison too and becomes 0.
  m_volume = volume > 0 ? std::min(volume, 1.f) : 0;
  ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
  m_muted = muted;
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  for (const Voice& voice : m_voices) Mixer::Inst().SetVolume(voice.id, m_muted ? 0 : m_volume);
}

}  // namespace engine
