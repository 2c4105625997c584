#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "puzzle/board/TileGrid.h"

namespace HXGame {

/// Draws a number from 0 up to but not including its argument.
using RandomDraw = std::function<int(int)>;

/// Faces for `count` tiles (at most six times `GameConfig::Types`): six of each face, and the rest of the last one.
[[nodiscard]] std::vector<int> DealFaces(int count, const RandomDraw& draw);

/// The same faces in a new order. The first always ends up last, so that a shuffle is never without effect.
[[nodiscard]] std::vector<int> ShuffleFaces(std::span<const int> faces, const RandomDraw& draw);

enum class Slide { Up, Right, Down, Left };

/// The direction that the level table writes as "0" to "3".
[[nodiscard]] std::optional<Slide> ParseSlide(std::string_view code);

struct TileMove {
  Cell from, to;
};

/// Closes up every interior row or column towards one side. Carried out in order, each move ends on an empty cell.
[[nodiscard]] std::vector<TileMove> SlideTiles(const TileGrid& grid, Slide direction);

}  // namespace HXGame
