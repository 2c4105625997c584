/*
 * Checks the board's rules as plain functions on grids, without a running game. The link rules are
 * compared on random boards with a slow search that tries every walk, and on small drawn boards
 * with the exact path that must win a tie. Deals, shuffles and slides are checked by what they
 * keep, such as the number of tiles per face, their order and the empty ring round the board. The
 * fixed seeds let a board number from a failure be found again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "puzzle/board/BoardRules.h"
#include "puzzle/board/LinkRules.h"

namespace HXGame {

// GoogleTest finds this by argument-dependent lookup, which would pass over the unnamed namespace
// below.
void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.row << ',' << cell.col << ')'; }

namespace {

using testing::ElementsAre;

// Down, up, left, right, since row 1 is the bottom row. The first way found wins in
// ForgetfulCornerN, so this order is part of the expected result.
constexpr Cell kSteps[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// The interior, top row first; a dot is an empty cell.
TileGrid GridOf(const std::vector<std::string>& rows) {
  TileGrid grid(std::ssize(rows) + 2, std::ssize(rows[0]) + 2, kNoTile);
  for (const Cell cell : grid.Cells()) {
    // Turns the drawing upside down: with two rows, grid row 1 reads rows[1] and row 2 reads
    // rows[0]. The interior test comes first, as a ring cell has no character to read.
    const char face = grid.IsInterior(cell) ? rows[rows.size() - cell.row][cell.col - 1] : '.';
    if (face != '.') grid[cell] = face;
  }
  return grid;
}

struct RandomBoard {
  RandomBoard(engine::Random& random, int rows, int cols) : grid(rows, cols, kNoTile) {
    const float density = random.Range(.1f, .9f);
    const auto anywhere = [&] { return Cell{random.Range(1, rows - 1), random.Range(1, cols - 1)}; };
    for (const Cell cell : grid.Cells()) {
      if (grid.IsInterior(cell) && random.Value() < density) grid[cell] = 0;
    }
    while (f == s) f = anywhere(), s = anywhere();
    // Written last, so that the two ends replace any filler beneath them and form the only pair of
    // 1s.
    grid[f] = grid[s] = 1;
  }

  TileGrid grid;
  Cell f, s;
};

/// Tries every walk from `from` with at most this many turns.
bool Reaches(const TileGrid& grid, Cell from, Cell to, int turns) {
  for (const Cell step : kSteps) {
    for (Cell cell = from + step; grid.Contains(cell); cell = cell + step) {
      // Asked before the cell's content, because the target itself holds a tile.
      if (cell == to) return true;
      if (grid[cell] != kNoTile) break;
      if (turns > 0 && Reaches(grid, cell, to, turns - 1)) return true;
    }
  }
  return false;
}

/// `CornerN` without its memory.
bool ForgetfulCornerN(const TileGrid& grid, Cell f, Cell s, Path& path, int turns) {
  if (turns == 2) return Corner2(grid, f, s, path);
  // Nearest corner first, then by direction: this order settles which of several ways is found.
  // The row count bounds the columns too, since the test's grid is 9 by 7.
  for (int distance = 1; distance < grid.Rows(); ++distance) {
    for (const Cell step : kSteps) {
      const Cell corner = f + Cell{step.row * distance, step.col * distance};
      Path found;
      if (!grid.Contains(corner) || grid[corner] != kNoTile || !Corner0(grid, f, corner, found)) continue;
      found.push_back(corner);
      if (!ForgetfulCornerN(grid, corner, s, found, turns - 1)) continue;
      path.insert(path.end(), found.begin(), found.end());
      return true;
    }
  }
  return false;
}

TEST(LinkRules, AgreeWithBruteForceAndTakeTheFewestTurns) {
  engine::Random random(1);
  std::map<int, int> boardsByTurns;
  for (int i = 0; i < 20000; ++i) {
    const auto [grid, f, s] = RandomBoard(random, 10 + i % 3 * 2, 7 + i % 3);
    int turns = 0;
    while (turns < 3 && !Reaches(grid, f, s, turns)) ++turns;
    // Here 3 stands for no link within two turns.
    ++boardsByTurns[turns];

    const auto path = FindLink(grid, f, s);
    ASSERT_EQ(path.has_value(), turns < 3) << "board " << i;
    if (!path) continue;
    ASSERT_EQ(std::ssize(TurnsOf(*path)), turns) << "board " << i;
    // The path's cells alone must be a way through, and none may hold a tile.
    TileGrid onlyPath(grid.Rows(), grid.Cols(), 0);
    for (const Cell cell : std::span(*path).subspan(1, path->size() - 2)) {
      ASSERT_EQ(grid[cell], kNoTile);
      ASSERT_NE(std::exchange(onlyPath[cell], kNoTile), kNoTile) << "a cell is listed twice on board " << i;
    }
    ASSERT_TRUE(Reaches(onlyPath, f, s, turns)) << "board " << i;
  }
  // Each outcome from 0 to 3 must come up often, or the comparison above would prove little about
  // it.
  for (int turns = 0; turns <= 3; ++turns) EXPECT_GT(boardsByTurns[turns], 1000);
}

TEST(LinkRules, KeepTheirTieBreaks) {
  const struct {
    const char* what;
    std::vector<std::string> board;
    Path path;
  } cases[]{
      {"neighbours", {"aa"}, {{1, 1}, {1, 2}}},
      {"a stretch is listed by rising column", {"a..a"}, {{1, 4}, {1, 2}, {1, 3}, {1, 1}}},
      {"one turn leaves along the row", {".a", "a."}, {{1, 1}, {1, 2}, {2, 2}}},
      {"also from the other tile", {".a", "a."}, {{2, 2}, {2, 1}, {1, 1}}},
      {"down beats up", {"axa"}, {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}},
      {"near beats down", {"axa", ".x."}, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}}},
      {"the other corner", {".a", "ax"}, {{1, 1}, {2, 1}, {2, 2}}},
      {"up beats left", {"a.x", "...", "x.a"}, {{1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}}},
      {"left beats right", {"a", "x", "a"}, {{1, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
  };
  for (const auto& [what, board, path] : cases) {
    // In "axa" the ways below and above the x are equally short; the expected one runs through row
    // 0, the ring below.
    EXPECT_EQ(FindLink(GridOf(board), path.front(), path.back()), path) << what;
  }
}

TEST(LinkRules, TheDetourIsTheSameWithAndWithoutMemory) {
  engine::Random random(2);
  int detours = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto [grid, f, s] = RandomBoard(random, 9, 7);
    if (FindLink(grid, f, s)) continue;
    Path expected{f};
    bool found = false;
    // A failed try appends nothing, so expected still holds just f when the next number of turns
    // is tried.
    for (int turns = 3; turns <= 5 && !found; ++turns) found = ForgetfulCornerN(grid, f, s, expected, turns);
    expected.push_back(s);
    ASSERT_EQ(FindDetour(grid, f, s), found ? std::optional(expected) : std::nullopt) << "board " << i;
    detours += found;
  }
  EXPECT_GT(detours, 200);
}

TEST(LinkRules, ARepeatedCornerIsOneTurn) {
  // Turns are given as indices into the path: the corner (1,2) stands at 1 and 2 but counts once,
  // at 1; the next, (2,2), is at 3.
  EXPECT_THAT(TurnsOf({{1, 1}, {1, 2}, {1, 2}, {2, 2}, {2, 3}}), ElementsAre(1, 3));
}

TEST(LinkRules, TheFirstPairFollowsTheOrderOfTheTiles) {
  const TileGrid grid = GridOf({"aabb"});
  EXPECT_EQ(FindLinkablePair(grid, Path{{1, 4}, {1, 1}, {1, 2}, {1, 3}}), (Path{{1, 4}, {1, 3}}));
  // Equal faces lie on the diagonals, and the way round the outside takes three turns, one too
  // many.
  EXPECT_FALSE(FindLinkablePair(GridOf({"ab", "ba"}), Path{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

TEST(BoardRules, DealSixOfEachFaceAndShuffleKeepsThem) {
  engine::Random random(3);
  const RandomDraw draw = [&](int end) { return random.Range(0, end); };
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const int count = std::array{40, 60, 84}[i % 3];
    const auto faces = DealFaces(count, draw);
    std::map<int, int> tilesByFace, facesByTiles;
    for (const int face : faces) ++tilesByFace[face], seen.insert(face);
    for (const auto& [face, tiles] : tilesByFace) ++facesByTiles[tiles];
    // 40 tiles make six faces of 6 and one of 4; 60 make ten faces of 6, and 84 fourteen.
    ASSERT_EQ(facesByTiles, (count == 40 ? std::map<int, int>{{4, 1}, {6, 6}} : std::map<int, int>{{6, count / 6}}));

    const auto shuffled = ShuffleFaces(faces, draw);
    ASSERT_TRUE(std::ranges::is_permutation(faces, shuffled));
    // Pins a trait of the shuffle: the first tile dealt ends up last.
    ASSERT_EQ(shuffled.back(), faces.front());
  }
  EXPECT_EQ(seen.size(), 63);
  EXPECT_EQ(*seen.rbegin(), 62);
}

TEST(BoardRules, SlidesCloseUpInOrderAndLeaveTheRingEmpty) {
  // The codes 0 to 3 push the tiles up, right, down and left.
  const std::map<std::string, std::vector<std::string>> slid{{"0", {"adb", "e.c", "..."}},
                                                             {"1", {".ab", "..d", ".ec"}},
                                                             {"2", {"...", "a.b", "edc"}},
                                                             {"3", {"ab.", "d..", "ec."}}};
  for (const auto& [code, expected] : slid) {
    TileGrid grid = GridOf({"a.b", ".d.", "e.c"});
    // Moves are made one by one in the order given, so a tile must leave its cell before another
    // enters it.
    for (const auto [from, to] : SlideTiles(grid, *ParseSlide(code))) {
      ASSERT_EQ(grid[to], kNoTile);
      std::swap(grid[from], grid[to]);
    }
    EXPECT_TRUE(grid == GridOf(expected)) << code;
  }
  for (const char* code : {"", "4", "01", "up"}) EXPECT_FALSE(ParseSlide(code));
}

}  // namespace
}  // namespace HXGame
