/*
 * Draws a path by giving each tile's own line the segment to the next tile, and clears it by
 * shrinking those segments to nothing. Drawing first puts the tiles in travel order. The last tile
 * stays last in that order, so clearing with the path as given reaches the same lines.
 */
#include "puzzle/board/LineMgr.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/board/LinkRules.h"

namespace HXGame {

using namespace engine;

namespace {

Path CellsOf(const BlockList& path) {
  Path cells;
  for (const auto& block : path) cells.push_back(block->GetCell());
  return cells;
}

/// A path lists some of its stretches backwards; drawn like that, their glow would lie on itself.
BlockList InTravelOrder(BlockList path) {
  std::vector<std::size_t> ends = TurnsOf(CellsOf(path));
  ends.push_back(path.size() - 1);
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    const Cell from = path[start]->GetCell();
    // Sorts the tiles between two ends by distance from the first, leaving the ends in place:
    // columns 5, 2, 3, 4, 1 become 5, 4, 3, 2, 1.
    std::ranges::sort(path.begin() + start + 1, path.begin() + end, {}, [from](const Ref<Block>& block) {
      return std::abs(block->Row - from.row) + std::abs(block->Col - from.col);
    });
    start = end;
  }
  return path;
}

}  // namespace

void LineMgr::DrawSegments(const BlockList& path, const MaterialPtr& material) const {
  // Written as `i + 1` because `size() - 1` would wrap around on an empty path.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    LineRenderer& line = path[i]->Line();
    line.material = material;
    // From the cells, since a tile that is still sliding would bend the line.
    line.from = CellPosition(m_difficulty, path[i]->GetCell());
    line.to = CellPosition(m_difficulty, path[i + 1]->GetCell());
  }
}

void LineMgr::DrawLine(const BlockList& path) const {
  DrawSegments(InTravelOrder(path), BoardRoot::Ins()->LineSucMat);
  for (const auto& block : path) block->ShowDot();
}

void LineMgr::DrawLineError(const BlockList& path) const {
  DrawSegments(InTravelOrder(path), BoardRoot::Ins()->LineErrMat);
  int number = 0;
  for (const std::size_t turn : TurnsOf(CellsOf(path))) {
    path[turn]->ShowNumDot(++number);
    // `TurnsOf` never returns the last place, so there is a tile after the corner.
    if (number == 1) path[turn + 1]->ShowError();
  }
}

void LineMgr::ClearLine(const BlockList& path) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) path[i]->Line().from = path[i]->Line().to = Vec2(0);
}

void LineMgr::ClearLineError(const BlockList& path) {
  ClearLine(path);
  for (const auto& block : path) block->HideDot();
}

}  // namespace HXGame
