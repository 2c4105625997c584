/*
 * Measures how long the puzzle takes over a link search that fails, a frame of a full board, a
 * frame under the welcome window, and a new deal. The search works on bare grids without an app.
 * The others write a save into a fresh data folder, start the whole app on it, and let it settle
 * before they measure.
 */
#include <algorithm>
#include <chrono>

#include "app/App.h"
#include "bench/BenchRun.h"
#include "engine/core/Random.h"
#include "engine/drive/Driver.h"
#include "puzzle/board/LinkRules.h"
#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/flow/GameJsonData.h"
#include "puzzle/flow/GameMgr.h"

namespace bench {
namespace {

using namespace engine;
using namespace HXGame;

constexpr int kLargestBoardLevel = 8;
constexpr double kLoadingSeconds = 3;

struct FailedTap {
  /// Both searches, as on the first level.
  void Search() const {
    // The results are not used, and without these wrappers the optimizer could drop the searches.
    benchmark::DoNotOptimize(FindLink(grid, first, second));
    benchmark::DoNotOptimize(FindDetour(grid, first, second));
  }

  /// The best of a few runs, which leaves out the machine's hiccups.
  [[nodiscard]] auto Cost() const {
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      Search();
      best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return best;
  }

  TileGrid grid;
  Cell first, second;
};

/// The second tile is walled in, so that the search has to try everything.
FailedTap HopelessTap(Random& random) {
  const int rows = GameConfig::Row.back(), cols = GameConfig::Col.back();
  // Values in braces are drawn from left to right, so one seed gives the same cells every time.
  FailedTap tap{.grid = TileGrid(rows, cols, kNoTile),
                .first = {random.Range(1, rows - 1), random.Range(1, cols - 1)},
                .second = {random.Range(2, rows - 2), random.Range(2, cols - 2)}};
  const float density = random.Range(0.f, .3f);
  for (const Cell cell : tap.grid.Cells()) {
    // True for the second cell and its four direct neighbours. With the second at (5, 4), the cell
    // (4, 4) is at distance 1 and filled, while (4, 5) is at distance 2 and left to chance.
    const bool wall = std::abs(cell.row - tap.second.row) + std::abs(cell.col - tap.second.col) <= 1;
    // The order of the tests matters: a random number is drawn only for interior cells that are
    // not already filled, so moving that test would change every later tap. Both ends get the same
    // face, 0.
    if (wall || cell == tap.first || (tap.grid.IsInterior(cell) && random.Value() < density)) tap.grid[cell] = 0;
  }
  return tap;
}

// The choice is made before the timed loop: 501 random taps are tried, and only the slowest is
// measured.
void SlowestFailedTap(benchmark::State& state) {
  Random random(1);
  FailedTap slowest = HopelessTap(random);
  auto highest = slowest.Cost();
  for (int i = 0; i < 500; ++i) {
    const FailedTap tap = HopelessTap(random);
    // The comma keeps both assignments under the condition, so the tap and its cost stay a pair.
    if (const auto cost = tap.Cost(); cost > highest) slowest = tap, highest = cost;
  }
  for ([[maybe_unused]] auto _ : state) slowest.Search();
}
BENCHMARK(SlowestFailedTap)->Unit(benchmark::kMillisecond);

/// The whole app, playing the largest board.
struct LargestBoard {
  LargestBoard() {
    const GameJsonData save{.level = kLargestBoardLevel, .guide = 1};
    // Has to be written before the app is built, so that the app starts on this level.
    Files::Replace(run.application.dataFolder + "/" + GameDataSys::kFileName, ToJson(save));
    game.emplace(app::Options{.application = run.application, .scenario = kNoTaskActivities},
                 [](app::App&) { Log::Inst().SetEcho(LogType::Exception); });
    Driver().Wait(kLoadingSeconds);
  }

  BenchRun run;
  // Optional, because the app can be built only after the constructor's body has written the save.
  // Declared after the run, it is destroyed first, while its data folder still exists.
  std::optional<app::App> game;
};

void FullBoardFrame(benchmark::State& state) {
  const LargestBoard board;
  MeasureFrames(state);
}
// Few enough frames for the level's time to last.
BENCHMARK(FullBoardFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

/// The first level of a new player, under the welcome gift's window, with its rays turning.
void FrameUnderTheWelcomeWindow(benchmark::State& state) {
  const BenchRun run;
  const GameJsonData save{.level = 1, .guide = 1};
  Files::Replace(run.application.dataFolder + "/" + GameDataSys::kFileName, ToJson(save));
  const app::App game(
      {.application = run.application, .scenario = R"({"entrances": {"NoviceWithdraw": true, "ThreeDayGift": false}})"},
      [](app::App&) { Log::Inst().SetEcho(LogType::Exception); });
  Driver driver;
  // The wait gives up and returns false if the button does not appear, and the benchmark is then
  // reported as failed.
  if (!driver.WaitUntil([&] { return driver.Sees("NWDStartView/mClainBtn"); }))
    return state.SkipWithError("The welcome window never came up");
  // Until it has grown to its size.
  driver.Wait(1);
  MeasureFrames(state);
}
BENCHMARK(FrameUnderTheWelcomeWindow)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void DealLargestBoard(benchmark::State& state) {
  const LargestBoard board;
  for ([[maybe_unused]] auto _ : state) {
    ZTBASE::GameSys::Ins().GetGame<GameMgr>()->ResetGame();
    // One frame is stepped within the timing, so that work which the reset leaves to the next
    // frame is counted too.
    Runtime::Inst().Step(Driver::kFrameSeconds);
  }
}
// Timed by the benchmark's own clock, as this loop sets no iteration time by hand.
BENCHMARK(DealLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
