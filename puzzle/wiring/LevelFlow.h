#pragma once

#include <memory>

#include "puzzle/flow/GameMgr.h"

namespace HXGame {

class BlockMgr;

/// The level flow of the game: its boards, its HUD and its pop-ups.
class LevelFlow final : public GameMgr {
 public:
  LevelFlow();
  ~LevelFlow() override;

  /// For `GameMgr::Maker`.
  static GameMgr& Make() { return ZTBASE::GameSys::Ins().CreatGame<LevelFlow>(); }

  void StartGame() override;
  void ResetGame() override;
  void NextLevel() override;
  void GameOver(bool isBoom) override;
  void GoHome() override;
  void PauseTime() override { SetPaused(true); }
  void ContinueTime() override;
  [[nodiscard]] bool IsPlayBlocked() const override;
  [[nodiscard]] bool IsLevelWon() const override;
  void ReFreshBoard() override;
  void BoomProp() override;
  void PromptProp() override;
  [[nodiscard]] const GameData& Level() const override { return m_GameData; }

  /// Null while no level is on the board.
  [[nodiscard]] BlockMgr* Board() const { return m_BlockMgr.get(); }

 private:
  void ClearLevel();
  void DealLevel();
  void SetPaused(bool paused);

  std::unique_ptr<BlockMgr> m_BlockMgr;
  GameData m_GameData;
};

}  // namespace HXGame
