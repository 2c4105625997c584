#pragma once

#include <string>
#include <vector>

#include "puzzle/board/TileGrid.h"

namespace engine {
class Console;
}

namespace app {

/// The level being played, as the driver reports it.
struct BoardState {
  int level = 0;
  /// Left on the countdown.
  int seconds = 0;
  bool paused = false;
  HXGame::TileGrid faces;
};

/// Throws `DriveError` when no level is on the board.
[[nodiscard]] BoardState ReadBoard();
/// A real touch on the centre of a cell, whatever is there. Throws `DriveError` when there is no such cell.
void TouchCell(HXGame::Cell cell);
/// The names of the active views of the game and the SDK, lowest first.
[[nodiscard]] std::vector<std::string> ActiveViews();

/// Adds `board`, `cell` and `views`.
void AddGameCommands(engine::Console& console);

}  // namespace app
