/*
 * Slides the standing tiles after a removal, in the level's directions by turns, and sends off the
 * stars of the cleared cells. A slide swaps a tile with an empty place: the board, the cell
 * numbers and the positions of both change together.
 */
#include "puzzle/board/BlockMoveMgr.h"

#include <utility>

#include "puzzle/board/BoardSpace.h"

namespace HXGame {

using namespace engine;

void BlockMoveMgr::Init(const GameData& gameData, BlockBoard& board) {
  m_GameData = gameData;
  m_BlockBoard = &board;
}

void BlockMoveMgr::CreateBlockMoveList() {
  m_BlockMoveDir = 0;
  m_BlockMoveList.clear();
  for (const std::string& code : m_GameData.expand) {
    if (const auto direction = ParseSlide(code)) m_BlockMoveList.push_back(*direction);
  }
}

void BlockMoveMgr::BlockMove(const BlockList& path) {
  if (!m_BlockMoveList.empty()) {
    Move(m_BlockMoveList[m_BlockMoveDir]);
    // Three directions go 0, 1, 2 and back to 0, one step for each removal.
    m_BlockMoveDir = (m_BlockMoveDir + 1) % m_BlockMoveList.size();
  }
  for (const auto& block : path) block->DoMoveDot();
}

void BlockMoveMgr::Move(Slide direction) {
  const BlockBoard& board = *m_BlockBoard;
  for (const auto [from, to] : SlideTiles(FacesOf(board), direction)) Interchange(*board[to], *board[from]);
}

void BlockMoveMgr::Interchange(Block& blockA, Block& blockB) {
  // Comes before the rows and columns are swapped, since `GetCell` reads them.
  std::swap((*m_BlockBoard)[blockA.GetCell()], (*m_BlockBoard)[blockB.GetCell()]);
  std::swap(blockA.Row, blockB.Row);
  std::swap(blockA.Col, blockB.Col);
  // The targets come from the cells: an object's own position may be halfway through an earlier slide.
  blockA.SignDotPos();
  // The empty place jumps to its cell, while the tile below slides to its own.
  blockA.SetPos(CellPosition(m_GameData.difficulty, blockA.GetCell()));
  blockA.RevertDotPos();
  blockB.DoPos(CellPosition(m_GameData.difficulty, blockB.GetCell()));
}

}  // namespace HXGame
