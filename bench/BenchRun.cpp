/*
 * Gives benchmarks a repeatable application in a throwaway folder, and a loop that times frames by
 * the engine's own figures. The loop needs a live runtime, and a benchmark registered with
 * UseManualTime, since it sets each iteration's time itself.
 */
#include "bench/BenchRun.h"

#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "engine/drive/Driver.h"

namespace bench {

BenchRun::BenchRun() {
  app::Identify(application);
  application.dataFolder = std::filesystem::temp_directory_path() / "twoturn-bench-XXXXXX";
  // Replaces the six X characters in place, so that the string itself then names the new folder.
  if (!mkdtemp(application.dataFolder.data())) throw std::runtime_error("No data folder could be made");
  application.seed = 1;
}

BenchRun::~BenchRun() {
  std::error_code ignored;
  // The overload with an error code, since an exception leaving a destructor would end the
  // program.
  std::filesystem::remove_all(application.dataFolder, ignored);
}

void MeasureFrames(benchmark::State& state, const engine::Action& beforeEach) {
  constexpr int kWarmUpFrames = 30;
  engine::Driver driver;
  engine::Driver::FrameCost cost = driver.Frames(kWarmUpFrames);
  double updateMs = 0;
  for ([[maybe_unused]] auto _ : state) {
    beforeEach();
    cost = driver.Frames(1);
    updateMs += cost.updateMs;
    state.SetIterationTime(cost.frameMs / 1000);
  }
  // The sum is divided by the number of iterations, while the draw calls below are those of the
  // last frame alone.
  state.counters["update_ms"] = {updateMs, benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = cost.drawCalls;
}

}  // namespace bench
