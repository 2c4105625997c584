// A frame in which a finger rubs the scratch card, over a level: it stamps the mask, measures it and reads that back.

#include "app/App.h"
#include "bench/BenchRun.h"
#include "engine/drive/Driver.h"
#include "engine/input/Input.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/flow/GameJsonData.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/scratch/EraseProgress.h"

namespace bench {
namespace {

using namespace engine;

/// A brisk rub, 25 pixels a frame, on a ring too small ever to complete the card.
constexpr float kRadius = 70, kDegreesPerFrame = 20.5f;

void ScratchingFrame(benchmark::State& state) {
  const BenchRun run;
  const HXGame::GameJsonData save{.level = 8, .guide = 1, .slots = 1, .cards = 1, .wheel = 1};
  Files::Replace(run.application.dataFolder + "/" + HXGame::GameDataSys::kFileName, ToJson(save));
  const app::App game({.application = run.application, .scenario = kNoTaskActivities},
                      [](app::App&) { Log::Inst().SetEcho(LogType::Exception); });
  Driver driver;
  driver.Wait(3);
  QBSDK::Scratch::Show(nullptr);
  driver.Wait(1);

  const Node& cover = driver.Get("rewards/cover");
  Input::Inst().FeedTouch(0, TouchPhase::Began, cover.ScreenPosition());
  float degrees = 0;
  MeasureFrames(state, [&] {
    degrees += kDegreesPerFrame;
    Input::Inst().FeedTouch(0, TouchPhase::Moved, cover.ScreenPosition() + Direction(degrees) * kRadius);
  });

  using Quobin::SDK::EraseProgress;
  const float scratched = cover.Require<EraseProgress>().GetProgress();
  if (scratched <= 0 || scratched >= EraseProgress::kCompleteAt)
    state.SkipWithError("the card was not being scratched");
}
BENCHMARK(ScratchingFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
