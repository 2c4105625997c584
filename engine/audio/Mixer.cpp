/*
 * Plays sounds on SDL_mixer channels, which callers reach through voice numbers. The device is
 * opened at the first play, and a file's samples, once loaded, are kept until the mixer goes. A
 * voice whose channel a newer one has taken matches nothing, so a late call for it does nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Singles.h"

namespace engine {
namespace {

// The build bakes every sound as 16-bit mono at this rate, so nothing is converted while the game runs.
constexpr int kSampleRate = 44100;
constexpr std::uintmax_t kHeaderBytes = 44;
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;

}  // namespace

Mixer::~Mixer() {
  if (m_channels.empty()) return;
  // Channels read from the chunks, so they are halted before those are freed.
  Mix_HaltChannel(-1);
  for (const auto& [file, chunk] : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

Mixer& Mixer::Inst() { return Single<Mixer>(); }

float Mixer::SecondsIn(std::uintmax_t fileBytes) {
  // At two bytes a sample, a file of 88,244 bytes lasts 1 s. The check also keeps the unsigned
  // subtraction from wrapping.
  return fileBytes > kHeaderBytes ? static_cast<float>(fileBytes - kHeaderBytes) / (2 * kSampleRate) : 0;
}

bool Mixer::Open() {
  // Marked as tried even if opening fails, so there is one attempt and one warning.
  if (!std::exchange(m_triedOpening, true) && Application::Inst().interactive) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
      m_channels.resize(Mix_AllocateChannels(kChannels));
    } else {
      Log::Warning("Playing without sound: {}", Mix_GetError());
    }
  }
  return !m_channels.empty();
}

template <class F>
void Mixer::ForChannelOf(int voice, F action) {
  for (int channel = 0; channel < std::ssize(m_channels); ++channel) {
    if (m_channels[channel].voice == voice) action(channel);
  }
}

int Mixer::Play(const Sound& sound, bool loop, float volume) {
  const int voice = ++m_lastVoice;
  if (!Open()) return voice;

  const auto [entry, isNew] = m_chunks.try_emplace(sound.File());
  // A failed load leaves a null entry, so the file is not tried again.
  if (isNew && !(entry->second = Mix_LoadWAV(sound.File().c_str()))) Log::Error("{}: {}", sound.File(), Mix_GetError());
  // Below 0 when every channel is busy; the new sound is then dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return voice;
  // Comes before `SetVolume`, which finds the channel by its voice; it also clears the last
  // voice's paused mark.
  m_channels[channel] = {voice};
  SetVolume(voice, volume);
  Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
  return voice;
}

void Mixer::Stop(int voice) { ForChannelOf(voice, Mix_HaltChannel); }

void Mixer::SetVolume(int voice, float volume) {
  ForChannelOf(voice, [&](int channel) { Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME)); });
}

void Mixer::SetPaused(int voice, bool paused) {
  ForChannelOf(voice, [&](int channel) {
    m_channels[channel].paused = paused;
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  });
}

void Mixer::SetSuspended(bool suspended) {
  for (int channel = 0; channel < std::ssize(m_channels); ++channel) {
    // A voice paused on its own stays paused when the app comes back.
    suspended || m_channels[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

}  // namespace engine
