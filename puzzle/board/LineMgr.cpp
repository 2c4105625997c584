#include "puzzle/board/LineMgr.h"

#include "puzzle/board/BoardSpace.h"
#include "puzzle/board/LinkRules.h"
#include "puzzle/flow/GameRoot.h"

namespace HXGame {

void LineMgr::DrawSegments(const BlockList& path, const MaterialPtr& material) const {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    LineRenderer& line = path[i]->Line();
    line.material = material;
    // From the cells, since a tile that is still sliding would bend the line.
    line.from = CellPosition(m_difficulty, path[i]->GetCell());
    line.to = CellPosition(m_difficulty, path[i + 1]->GetCell());
  }
}

void LineMgr::DrawLine(const BlockList& path) const {
  DrawSegments(path, GameRoot::Ins()->LineSucMat);
  for (const auto& block : path) block->ShowDot();
}

void LineMgr::DrawLineError(const BlockList& path) const {
  DrawSegments(path, GameRoot::Ins()->LineErrMat);
  Path cells;
  for (const auto& block : path) cells.push_back(block->GetCell());
  int number = 0;
  for (const std::size_t turn : TurnsOf(cells)) {
    path[turn]->ShowNumDot(++number);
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
