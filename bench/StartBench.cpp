#include <chrono>

#include "app/App.h"
#include "bench/BenchRun.h"
#include "engine/core/Log.h"
#include "engine/drive/Driver.h"
#include "engine/net/Http.h"

namespace bench {
namespace {

/// From a new install to its first finished frame, with every reply of the server held back. The budget is 400 ms.
void FirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const BenchRun run;
    const auto start = std::chrono::steady_clock::now();
    const app::App app({.application = run.application}, [](app::App&) {
      engine::Log::Inst().SetEcho(engine::LogType::Error);
      engine::Http::Inst().SetMode(engine::NetMode::Hold);
    });
    engine::Driver().Frames(1);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
