/*
 * Finds ways between two tiles by building on straight lines of sight. `Corner1` joins two of them
 * at a corner, `Corner2` walks outwards from `f` and tries `Corner1` from each empty cell it
 * reaches, and `DetourSearch` stacks further walks on top for more turns. These pass around the
 * cells between the tiles; the `Find` functions add the tiles themselves. `TurnsOf` recovers the
 * corners from a finished path.
 */
#include "puzzle/board/LinkRules.h"

#include <algorithm>
#include <array>

namespace HXGame {
namespace {

constexpr std::array<Cell, 4> kRays{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr int kFewestDetourTurns = 3;
constexpr int kMostDetourTurns = 5;

/// Visits the cells strictly between two that are in line, from the lower index up, until `visit` says false.
template <class Visit>
bool AllBetween(Cell a, Cell b, Visit visit) {
  const Cell step = a.row == b.row ? Cell{0, 1} : Cell{1, 0};
  const Cell low{std::min(a.row, b.row), std::min(a.col, b.col)};
  const Cell high{std::max(a.row, b.row), std::max(a.col, b.col)};
  // Starts one step past the lower cell and stops before the higher one: columns 5 and 2 visit 3,
  // then 4. Equal or neighbouring cells visit nothing, which counts as success.
  for (Cell cell = low + step; cell.row < high.row || cell.col < high.col; cell = cell + step) {
    if (!visit(cell)) return false;
  }
  return true;
}

bool InSight(const TileGrid& grid, Cell a, Cell b) {
  // The two ends are not tested, so they may hold tiles.
  return (a.row == b.row || a.col == b.col) && AllBetween(a, b, [&](Cell cell) { return grid[cell] == kNoTile; });
}

void AppendBetween(Cell a, Cell b, Path& path) {
  AllBetween(a, b, [&](Cell cell) {
    path.push_back(cell);
    return true;
  });
}

/// Walks the four rays from `f` in step, up to the first empty cell from which `finish` finds the rest of the way.
template <class Finish>
bool WalkRays(const TileGrid& grid, Cell f, Path& path, Finish finish) {
  // A tip is emptied once its ray meets a tile or leaves the grid, and `open` counts those still
  // going. Moving all rays one step per round is what makes the nearest corner win.
  std::array<std::optional<Cell>, kRays.size()> tips{f, f, f, f};
  Path rest;
  for (std::size_t open = tips.size(); open > 0;) {
    for (std::size_t ray = 0; ray < tips.size(); ++ray) {
      if (!tips[ray]) continue;
      const Cell corner = *tips[ray] + kRays[ray];
      tips[ray] = corner;
      if (!grid.Contains(corner) || grid[corner] != kNoTile) {
        tips[ray].reset();
        --open;
      } else if (finish(corner, rest)) {
        AppendBetween(f, corner, path);
        path.push_back(corner);
        path.insert(path.end(), rest.begin(), rest.end());
        return true;
      }
    }
  }
  return false;
}

/// The search for many turns to one target. It remembers its dead ends, which keeps it from growing exponentially.
class DetourSearch {
 public:
  DetourSearch(const TileGrid& grid, Cell target) : m_grid(grid), m_target(target) {}

  bool From(Cell f, int turns, Path& path) {
    if (turns < 2) return false;
    if (std::ssize(m_failed) <= turns) m_failed.resize(turns + 1, CellMap<char>(m_grid.Rows(), m_grid.Cols()));
    // A dead end depends on the cell and the turns left, because grid and target are fixed for the
    // whole search. The grid must therefore not change while a search is in use.
    if (m_failed[turns][f]) return false;
    const auto finish = [&](Cell corner, Path& rest) { return From(corner, turns - 1, rest); };
    // Each turn above two costs one more walk: four turns are two walks and then `Corner2`.
    const bool found = turns == 2 ? Corner2(m_grid, f, m_target, path) : WalkRays(m_grid, f, path, finish);
    m_failed[turns][f] = !found;
    return found;
  }

 private:
  const TileGrid& m_grid;
  Cell m_target;
  /// By number of turns.
  std::vector<CellMap<char>> m_failed;
};

Path WithEnds(Cell f, Path between, Cell s) {
  between.insert(between.begin(), f);
  between.push_back(s);
  return between;
}

}  // namespace

bool Corner0(const TileGrid& grid, Cell f, Cell s, Path& path) {
  if (!InSight(grid, f, s)) return false;
  AppendBetween(f, s, path);
  return true;
}

bool Corner1(const TileGrid& grid, Cell f, Cell s, Path& path) {
  // From (2, 3) to (5, 7) it tries (2, 7), then (5, 3). If `f` is an empty cell in line with `s`,
  // the corner can be `f` itself, which `Corner2` then lists twice.
  for (const Cell corner : {Cell{f.row, s.col}, Cell{s.row, f.col}}) {
    if (grid[corner] != kNoTile || !InSight(grid, f, corner) || !InSight(grid, corner, s)) continue;
    AppendBetween(f, corner, path);
    path.push_back(corner);
    AppendBetween(corner, s, path);
    return true;
  }
  return false;
}

bool Corner2(const TileGrid& grid, Cell f, Cell s, Path& path) {
  return WalkRays(grid, f, path, [&](Cell corner, Path& rest) { return Corner1(grid, corner, s, rest); });
}

bool CornerN(const TileGrid& grid, Cell f, Cell s, Path& path, int cornerCount) {
  return DetourSearch(grid, s).From(f, cornerCount, path);
}

bool CheckPath(const TileGrid& grid, Cell f, Cell s, Path& path) {
  // The order matters: a later search can also find a way where fewer turns would do.
  return Corner0(grid, f, s, path) || Corner1(grid, f, s, path) || Corner2(grid, f, s, path);
}

std::optional<Path> FindLink(const TileGrid& grid, Cell f, Cell s) {
  Path between;
  if (!CheckPath(grid, f, s, between)) return std::nullopt;
  return WithEnds(f, std::move(between), s);
}

std::optional<Path> FindDetour(const TileGrid& grid, Cell f, Cell s) {
  DetourSearch search(grid, s);
  Path between;
  // Raising the limit step by step tries shorter detours first, and the shared `search` reuses the
  // dead ends of earlier rounds.
  for (int turns = kFewestDetourTurns; turns <= kMostDetourTurns; ++turns) {
    if (search.From(f, turns, between)) return WithEnds(f, std::move(between), s);
  }
  return std::nullopt;
}

std::optional<Path> FindLinkablePair(const TileGrid& grid, std::span<const Cell> tiles) {
  for (auto first = tiles.begin(); first != tiles.end(); ++first) {
    for (auto second = first + 1; second != tiles.end(); ++second) {
      // Compares faces alone, so `tiles` must name cells that hold one; two empty cells would
      // match as well.
      if (grid[*first] != grid[*second]) continue;
      if (auto path = FindLink(grid, *first, *second)) return path;
    }
  }
  return std::nullopt;
}

std::vector<std::size_t> TurnsOf(const Path& path) {
  enum class Way { None, Vertical, Horizontal };
  std::vector<std::size_t> turns;
  Way way = Way::None;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Cell from = path[i - 1], to = path[i];
    const Way step = from == to ? Way::None : from.row != to.row ? Way::Vertical : Way::Horizontal;
    // A repeated cell has no direction, so the turn is noted at its first listing and not again on
    // leaving: (1, 1), (1, 2), (1, 2), (2, 2) gives just place 1.
    if (way != Way::None && step != way) turns.push_back(i - 1);
    way = step;
  }
  return turns;
}

}  // namespace HXGame
