#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "puzzle/board/TileGrid.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// The centre of a cell in the world, on a board of this size.
[[nodiscard]] engine::Vec2 CellPosition(int difficulty, Cell cell);

/// Where in the board's world the first finger came down in this frame, unless the UI took it.
[[nodiscard]] std::optional<engine::Vec2> NewBoardTouch();

}  // namespace HXGame
