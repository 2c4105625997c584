#pragma once

#include <vector>

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// The puzzle's music and effects. Effects overlap: each plays on a source that is free.
class GameSound : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<GameSound>& Ins() { return engine::Instance<GameSound>(); }

  /// Reads the two switches from the save file and starts the music.
  void InitData();
  /// From its start, unless music is off.
  void PlayBGM();
  void StopBGM();

  void Play(const engine::SoundPtr& clip);
  void PlayView() { Play(m_View); }
  void PlayBlockRemove() { Play(m_RemoveBlock); }
  void PlayPutBlock() { Play(m_PutBlock); }
  /// After a short random wait, which spreads the stars that arrive together.
  void PlayStar();

  void Bind(engine::Fields& fields) override;
  void OnCreate() override { Ins() = this; }

  bool m_AudioOff = false;
  bool m_SoundEffectOff = false;

 private:
  engine::AudioSource& FreeSource();

  engine::SoundPtr m_BGM, m_RemoveBlock, m_PutBlock, m_Star, m_View;
  engine::Ref<engine::AudioSource> m_BGMSource;
  std::vector<engine::Ref<engine::AudioSource>> m_AudioSourceList;
};

}  // namespace HXGame
