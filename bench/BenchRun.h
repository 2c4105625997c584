#pragma once

#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Callback.h"

namespace bench {

/// A scenario in which no start window opens over what is being measured.
inline constexpr const char* kNoTaskActivities = R"({"entrances": {"NoviceWithdraw": false, "ThreeDayGift": false}})";

/// The facts of a seeded run off screen, with a data folder that goes when this does.
class BenchRun {
 public:
  BenchRun();
  BenchRun(const BenchRun&) = delete;
  BenchRun& operator=(const BenchRun&) = delete;
  ~BenchRun();

  engine::Application application;
};

/// Times whole frames of the current runtime, and reports the update's share and the draw calls.
void MeasureFrames(benchmark::State& state, const engine::Action& beforeEach = {});

}  // namespace bench
