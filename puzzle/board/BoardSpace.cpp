/*
 * Converts cells and touches to positions in the board's world, by way of the `Parent` and
 * `MainCamera` of `BoardRoot`, which must exist by then.
 */
#include "puzzle/board/BoardSpace.h"

#include "engine/input/Input.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/flow/GameConfig.h"

namespace HXGame {

using namespace engine;

Vec2 CellPosition(int difficulty, Cell cell) {
  // Centres the grid on `Parent`: 10 columns have their middle at 4.5, between columns 4 and 5.
  const Vec2 middle = Vec2(GameConfig::Col[difficulty] - 1, GameConfig::Row[difficulty] - 1) / 2.f;
  return BoardRoot::Ins()->Parent->ToWorld()((Vec2(cell.col, cell.row) - middle) * GameConfig::Distance[difficulty]);
}

std::optional<Vec2> NewBoardTouch() {
  const Input& input = Input::Inst();
  if (input.Touches().empty()) return std::nullopt;
  const Touch& touch = input.Touches().front();
  if (touch.phase != TouchPhase::Began || input.IsOverUI(touch.fingerId)) return std::nullopt;
  return BoardRoot::Ins()->MainCamera->ScreenToWorld(touch.position);
}

}  // namespace HXGame
