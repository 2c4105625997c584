#pragma once

#include <optional>
#include <span>
#include <vector>

#include "puzzle/board/TileGrid.h"

namespace HXGame {

/// Within a straight stretch the cells are listed by rising row or column, whichever way the path runs.
using Path = std::vector<Cell>;

// Each search looks for a way from `f` to `s` through empty cells, whatever their faces. One that succeeds appends the
// cells strictly between the two to `path`; one that fails appends nothing.

bool Corner0(const TileGrid& grid, Cell f, Cell s, Path& path);
/// Prefers to leave `f` along its row.
bool Corner1(const TileGrid& grid, Cell f, Cell s, Path& path);
/// Prefers the first corner nearest to `f`; at equal distance down, up, left, right.
bool Corner2(const TileGrid& grid, Cell f, Cell s, Path& path);
/// The walk of `Corner2`, with up to `cornerCount` turns (2 or more). Its path may repeat a cell.
bool CornerN(const TileGrid& grid, Cell f, Cell s, Path& path, int cornerCount);
/// The rule of the game: at most two turns, and as few as can be.
bool CheckPath(const TileGrid& grid, Cell f, Cell s, Path& path);

// These give a whole path, with the two tiles at its ends.

[[nodiscard]] std::optional<Path> FindLink(const TileGrid& grid, Cell f, Cell s);
/// A path of three to five turns, which shows a player why two tiles do not link.
[[nodiscard]] std::optional<Path> FindDetour(const TileGrid& grid, Cell f, Cell s);
/// Links the earliest of `tiles` that has a partner with the earliest of its partners.
[[nodiscard]] std::optional<Path> FindLinkablePair(const TileGrid& grid, std::span<const Cell> tiles);

/// The places in `path` at which it turns. A corner that is listed twice counts once.
[[nodiscard]] std::vector<std::size_t> TurnsOf(const Path& path);

}  // namespace HXGame
