#pragma once

#include <memory>

#include "puzzle/flow/GameData.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/GameSys.h"

namespace HXGame {

class BlockMgr;

/// The level flow: it builds each level's board, restarts it, moves on, and ends it as lost.
class GameMgr : public ZTBASE::GameSys {
 public:
  GameMgr();
  ~GameMgr() override;

  /// Null until play has first started, with `GameSys::Ins().CreatGame<GameMgr>()`.
  [[nodiscard]] static GameMgr* Current() { return ZTBASE::GameSys::Ins().GetGame<GameMgr>(); }

  /// Deals the saved level. The caller shows the HUD and starts its level.
  void StartGame();
  /// Deals the saved level afresh, with a new countdown.
  void ResetGame();
  void NextLevel();
  void Revive() { ResetGame(); }
  /// Loses the level, to the bomb or to the countdown, unless it is lost or won already.
  void GameOver(bool isBoom);
  void GoHome();

  /// Level time is the HUD's countdown and the bomb's fuse together. Whoever asks it to continue, it runs again only
  /// once nothing stands in the way of play.
  void PauseTime() { SetPaused(true); }
  void ContinueTime();
  /// Whether the level is decided, or an ad, an SDK view that holds time, a pop-up, a guide or the unveiling of a
  /// game is up.
  [[nodiscard]] bool IsPlayBlocked() const;
  /// The board is cleared, and waits for what lies between it and the next level.
  [[nodiscard]] bool IsLevelWon() const;

  void ReFreshBoard();
  void BoomProp();
  void PromptProp();

  /// Null while no level is on the board.
  [[nodiscard]] BlockMgr* Board() const { return m_BlockMgr.get(); }
  [[nodiscard]] const GameData& Level() const { return m_GameData; }

 private:
  void ClearLevel();
  void DealLevel();
  void SetPaused(bool paused);

  std::unique_ptr<BlockMgr> m_BlockMgr;
  GameData m_GameData;
};

}  // namespace HXGame
