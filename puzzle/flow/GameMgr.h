#pragma once

#include "engine/core/Singles.h"
#include "puzzle/flow/GameData.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/GameSys.h"

namespace HXGame {

/// The level flow: it builds each level's board, restarts it, moves on, and ends it as lost. It deals boards and opens
/// screens, which stand on the floors above, so the game sets how it is made (`Maker`) when it starts.
class GameMgr : public ZTBASE::GameSys {
 public:
  struct Maker {
    [[nodiscard]] static Maker& Inst() { return engine::Single<Maker>(); }
    GameMgr& (*make)() = nullptr;
    bool (*buildAhead)(int tiles) = nullptr;
  };

  /// The level flow, made on the first call.
  static GameMgr& Create() { return Maker::Inst().make(); }
  /// Makes up to `tiles` more of the saved level's cells ahead of its deal, which would make them all in one frame;
  /// true once all are made. For the loading screen.
  static bool BuildAhead(int tiles) { return !Maker::Inst().buildAhead || Maker::Inst().buildAhead(tiles); }

  /// Deals the saved level. The caller shows the HUD and starts its level.
  virtual void StartGame() = 0;
  /// Deals the saved level afresh, with a new countdown.
  virtual void ResetGame() = 0;
  virtual void NextLevel() = 0;
  void Revive() { ResetGame(); }
  /// Loses the level, to the bomb or to the countdown, unless it is lost or won already.
  virtual void GameOver(bool isBoom) = 0;
  virtual void GoHome() = 0;

  /// Level time is the HUD's countdown and the bomb's fuse together. Whoever asks it to continue, it runs again only
  /// once nothing stands in the way of play.
  virtual void PauseTime() = 0;
  virtual void ContinueTime() = 0;
  /// Whether the level is decided, or an ad, an SDK view that holds time, a pop-up, a guide or the unveiling of a
  /// game is up.
  [[nodiscard]] virtual bool IsPlayBlocked() const = 0;
  /// The board is cleared, and waits for what lies between it and the next level.
  [[nodiscard]] virtual bool IsLevelWon() const = 0;

  virtual void ReFreshBoard() = 0;
  virtual void BoomProp() = 0;
  virtual void PromptProp() = 0;

  [[nodiscard]] virtual const GameData& Level() const = 0;
};

}  // namespace HXGame
