/*
 * Plays looping music on one bound source, and each effect on a free source from a pool that
 * grows. InitData must run first, since it copies the two switches from the save file and the
 * music obeys them at its start.
 */
#include "puzzle/flow/GameSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "puzzle/flow/GameDataMgr.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr float kMusicVolume = .3f;
constexpr float kLongestStarDelay = .3f;

}  // namespace

void GameSound::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_BGM, m_RemoveBlock, m_PutBlock, m_Star, m_View, m_BGMSource);
}

void GameSound::InitData() {
  m_AudioOff = GameDataMgr::Ins().GetAudioOff();
  m_SoundEffectOff = GameDataMgr::Ins().GetSoundEffectOff();
  PlayBGM();
}

void GameSound::PlayBGM() {
  if (m_AudioOff) return;
  m_BGMSource->clip = m_BGM;
  m_BGMSource->loop = true;
  m_BGMSource->SetVolume(kMusicVolume);
  m_BGMSource->Play();
}

void GameSound::StopBGM() { m_BGMSource->Stop(); }

void GameSound::Play(const SoundPtr& clip) {
  // A clip that was not bound is skipped silently.
  if (m_SoundEffectOff || !clip) return;
  AudioSource& source = FreeSource();
  source.clip = clip;
  source.Play();
}

void GameSound::PlayStar() {
  After(Seconds(Random::Inst().Range(0.f, kLongestStarDelay)), [this] { Play(m_Star); });
}

AudioSource& GameSound::FreeSource() {
  for (const auto& source : m_AudioSourceList) {
    if (!source->IsPlaying()) return *source;
  }
  // Sources are never removed, so the list grows to the largest number of effects heard at once.
  return *m_AudioSourceList.emplace_back(GetNode().Add<AudioSource>());
}

}  // namespace HXGame
