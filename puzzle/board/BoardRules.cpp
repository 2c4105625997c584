/*
 * Works out deals, shuffles and slides as plain values, without touching a tile: the caller gets
 * faces or moves back and applies them. Chance enters through the `RandomDraw` argument alone.
 */
#include "puzzle/board/BoardRules.h"

#include <array>
#include <numeric>

#include "puzzle/flow/GameConfig.h"

namespace HXGame {
namespace {

constexpr int kTilesPerFace = 6;
/// By `Slide`: the step from a tile to the one that follows it.
constexpr std::array<Cell, 4> kBehind{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

// Draws without putting back, so no value comes up twice; `values` must not be empty.
int TakeAny(std::vector<int>& values, const RandomDraw& draw) {
  const auto drawn = values.begin() + draw(static_cast<int>(values.size()));
  const int value = *drawn;
  values.erase(drawn);
  return value;
}

}  // namespace

std::vector<int> DealFaces(int count, const RandomDraw& draw) {
  std::vector<int> faces(count), places = Numbers(count), unused = Numbers(GameConfig::Types);
  while (!places.empty()) {
    const int face = TakeAny(unused, draw);
    // 14 tiles get three faces, on 6, 6 and 2 places.
    for (int i = 0; i < kTilesPerFace && !places.empty(); ++i) faces[TakeAny(places, draw)] = face;
  }
  return faces;
}

std::vector<int> ShuffleFaces(std::span<const int> faces, const RandomDraw& draw) {
  std::vector<int> shuffled;
  for (const int face : faces) {
    // The draw stays below the size, so nothing is inserted at the end and the first face remains
    // last.
    const int place = shuffled.empty() ? 0 : draw(static_cast<int>(shuffled.size()));
    shuffled.insert(shuffled.begin() + place, face);
  }
  return shuffled;
}

std::optional<Slide> ParseSlide(std::string_view code) {
  if (code.size() != 1 || code[0] < '0' || code[0] > '3') return std::nullopt;
  return static_cast<Slide>(code[0] - '0');
}

std::vector<TileMove> SlideTiles(const TileGrid& grid, Slide direction) {
  const Cell behind = kBehind[static_cast<std::size_t>(direction)];
  std::vector<TileMove> moves;
  // Each line starts beside the ring cell that its tiles move towards.
  for (const Cell wall : grid.Cells()) {
    if (grid.IsInterior(wall)) continue;
    Cell free = wall + behind;
    for (Cell cell = free; grid.IsInterior(cell); cell = cell + behind) {
      if (grid[cell] == kNoTile) continue;
      // Sliding left with tiles in columns 2 and 4 gives 2 to 1, then 4 to 2. The second move
      // needs the cell that the first has vacated, hence the fixed order.
      if (cell != free) moves.push_back({cell, free});
      free = free + behind;
    }
  }
  return moves;
}

}  // namespace HXGame
