#pragma once

#include "puzzle/board/Block.h"
#include "puzzle/flow/GameData.h"

namespace HXGame {

/// The bomb: it sits on one tile, wherever that slides and whatever face it gets, and loses the level at 0.
class BoomMgr {
 public:
  void Init(const GameData& gameData, const BlockBoard& board);

  /// Puts the bomb on a random tile and lights it, if the level has one.
  void SetBoom();
  /// Defuses the bomb if `block` carries it.
  void RemoveBoom(const Block& block);
  void StopBoom();
  /// Null when there is no bomb, or no longer.
  [[nodiscard]] Block* Target() const { return m_targetBlock; }

  /// While set, the fuse does not burn.
  bool m_IsPause = false;

 private:
  void StartBoomTime();
  engine::Routine BoomCountDown(engine::Action progress, engine::Action end);
  void BoomProgress() const;
  void BoomEnd() const;

  const BlockBoard* m_BlockBoard = nullptr;
  engine::Ref<Block> m_targetBlock;
  engine::RoutineHandle m_countDown;
  int m_curBoomTime = 0, m_maxBoomTime = 0;
};

}  // namespace HXGame
