#pragma once

#include <vector>

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardRules.h"
#include "puzzle/flow/GameData.h"

namespace HXGame {

/// Slides the tiles after each removal, in the level's directions by turns.
class BlockMoveMgr {
 public:
  void Init(const GameData& gameData, BlockBoard& board);
  void CreateBlockMoveList();

  /// Takes the next slide, if the level has any, and sends the stars of `path` to the score slider.
  void BlockMove(const BlockList& path);

  void MoveUp() { Move(Slide::Up); }
  void MoveRight() { Move(Slide::Right); }
  void MoveDown() { Move(Slide::Down); }
  void MoveLeft() { Move(Slide::Left); }
  /// Slides the tile `blockB` into the empty cell of `blockA`, which jumps the other way.
  void Interchange(Block& blockA, Block& blockB);

 private:
  void Move(Slide direction);

  GameData m_GameData;
  BlockBoard* m_BlockBoard = nullptr;
  std::vector<Slide> m_BlockMoveList;
  std::size_t m_BlockMoveDir = 0;
};

}  // namespace HXGame
