// Tracking an event rewrites the whole queue file. Its floor is enciphering and writing that many bytes.

#include "bench/BenchRun.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "platform/standin/StandIns.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/tracking/UploadDataManager.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/util/GameUtils.h"

namespace bench {
namespace {

using namespace engine;
using namespace Quobin::SDK;

/// Each tracked event stays queued, so the iterations are few.
constexpr int kQueuedRows = 1000, kIterations = 50;

void TrackOne() { AppsFlyerEventTracker::Track(eventGameTrack::pass_touchoff, {"result", 1, "reason", "none"}); }

struct FullQueue {
  FullQueue() {
    Log::Inst().SetEcho(LogType::Warning);
    platform::InstallStandIns();
    for (int i = 0; i < kQueuedRows; ++i) TrackOne();
  }

  // Stands before `runtime`, which is built from its `application`; members are made in this order
  // and destroyed in reverse.
  BenchRun run;
  Runtime runtime{run.application};
};

// The queue is filled and deciphered once, outside the loop, so only enciphering and writing are
// timed.
void TrackingFloor(benchmark::State& state) {
  const FullQueue queue;
  const std::string path = Files::InDataFolder(UploadDataManager::userEventTable);
  const std::string plain = EncryUtil::DecrypData(GameUtils::Trim(Files::Read(path).value()));
  for ([[maybe_unused]] auto _ : state) Files::Replace(path, EncryUtil::EntryData(plain), /*flush=*/false);
  state.counters["bytes"] = static_cast<double>(plain.size());
}
BENCHMARK(TrackingFloor)->Iterations(kIterations)->UseRealTime()->Unit(benchmark::kMillisecond);

// The queue grows by a row per iteration, from 1000 to 1050, so the last one has about 5% more to
// write.
void TrackingWithAFullQueue(benchmark::State& state) {
  const FullQueue queue;
  for ([[maybe_unused]] auto _ : state) TrackOne();
}
BENCHMARK(TrackingWithAFullQueue)->Iterations(kIterations)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
