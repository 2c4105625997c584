#pragma once

#include <memory>
#include <optional>

#include "puzzle/board/BlockMoveMgr.h"
#include "puzzle/board/BoomMgr.h"
#include "puzzle/board/LevelEnd.h"
#include "puzzle/board/LineMgr.h"
#include "puzzle/board/LinkRules.h"
#include "puzzle/board/PropMgr.h"
#include "puzzle/flow/Timer.h"

namespace HXGame {

/// The board of one level after another: the deal, taps and links, the props, and the level's end. Its timed routines
/// run on the framework's root object, and end with the board that started them.
class BlockMgr : public engine::Object {
 public:
  /// Makes up to `tiles` more of the cells that the saved level's deal will take, ahead of it; true once all are made.
  /// For `GameMgr::Maker`.
  static bool BuildAhead(int tiles);
  /// Prepares an empty board for the level.
  void InitBlock(const GameData& gameData);
  /// Lays it out and deals.
  void StartBlock();
  /// Destroys the board's objects and ends whatever it had under way.
  void ClearBoard();
  void ResetBlock();

  void StopBoom() { m_BoomMgr.StopBoom(); }
  void SetPauseBoom(bool pause) { m_BoomMgr.m_IsPause = pause; }
  /// The level is lost: the board takes no more taps.
  void GameOver();
  /// Lost or won.
  [[nodiscard]] bool IsDecided() const { return m_GameOver || m_IsNextLVing; }
  [[nodiscard]] bool IsWon() const { return m_IsNextLVing; }

  void BlockOnClick(Block* block);

  /// Shuffles the faces once; the board may be left without a link.
  void ShuffleCards();
  /// Blows up every tile of one random face.
  void BoomProp();
  /// Shows the first pair that links.
  void PromptProp();
  /// True when no pair links.
  bool CheckGameOver() const;

  [[nodiscard]] const BlockBoard& Blocks() const { return m_BlockBoard; }
  [[nodiscard]] TileGrid Faces() const { return FacesOf(m_BlockBoard); }
  /// Null when there is no bomb, or no longer.
  [[nodiscard]] Block* BombTile() const { return m_BoomMgr.Target(); }

 private:
  void LayOutCells();
  void UncoverEmptyCells();
  void TimeTick();

  void ShowSDKBox() const;
  void FindPath(Block& fBlock, Block& sBlock);
  void LinkBlock(const BlockList& path);
  void LinkBlockError(const BlockList& path);
  engine::Routine FadeAndSlide(BlockList cells);
  engine::Routine RomoveBlock(BlockList path);
  engine::Routine BoomRomoveBlock(BlockList tiles);
  void AfterRemoval();
  void ShuffleCardsToCanPlay();
  void NextLevel();

  void LinkBlockProp(const BlockList& path);
  void HidePropLine();

  /// The live tiles that are not already leaving.
  [[nodiscard]] BlockList StandingTiles() const;
  [[nodiscard]] std::optional<Path> FirstLink() const;
  [[nodiscard]] BlockList BlocksOn(const Path& path) const;

  GameData m_GameData;
  std::shared_ptr<BlockPool> m_BlockPool;
  std::shared_ptr<BlockBgPool> m_BlockBgPool;
  BlockBoard m_BlockBoard;
  BlockBGBoard m_BlockBGBoard;
  /// In the order of the deal. A tile leaves it when it has faded.
  BlockList m_LiveBlock;
  engine::Ref<Block> m_FirstBlock;

  LineMgr m_lineMgr;
  PropMgr m_PropMgr;
  BoomMgr m_BoomMgr;
  BlockMoveMgr m_BlockMoveMgr;

  BlockList m_PromptPath;
  engine::RoutineHandle m_Prompt;
  int m_CurLinkCount = 0;
  bool m_GameOver = false;
  bool m_IsNextLVing = false;
  std::unique_ptr<LevelEnd> m_LevelEnd;

  std::unique_ptr<Timer> m_Timer;
  float m_idleDuration = 0;
  bool m_triggleIdle = false;
};

}  // namespace HXGame
