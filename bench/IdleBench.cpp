// What the game asks of the processor in a real window: paced to the display while shown, asleep while hidden.

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/App.h"
#include "bench/BenchRun.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Past the loading screen, so that what is measured is the board at rest.
constexpr auto kSettling = 4s, kMeasured = 3s;

/// Counts the frames that the loop runs.
class FrameCounter : public engine::Component {
 public:
  std::atomic<int>* frames = nullptr;

 private:
  void Update() override { ++*frames; }
};

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Share {
  double mainPercent = 0, processPercent = 0, framesPerSecond = 0;
};

/// The loop runs on this thread; another watches it, hides the window, and ends the app with a signal.
void PacedWhileShownAndAsleepWhileHidden(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("Needs a display: run it under xvfb-run");
  Share shown, hidden;
  for ([[maybe_unused]] auto _ : state) {
    const BenchRun run;
    engine::Application application = run.application;
    application.interactive = true;
    const app::App app({.application = application, .scenario = kNoTaskActivities},
                       [](app::App&) { engine::Log::Inst().SetEcho(engine::LogType::Error); });
    std::atomic<int> frames = 0;
    engine::Node::Create("FrameCounter").Add<FrameCounter>().frames = &frames;

    clockid_t mainClock{};
    pthread_getcpuclockid(pthread_self(), &mainClock);
    const auto measure = [&] {
      const double main = CpuSeconds(mainClock), process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
      const int counted = frames;
      std::this_thread::sleep_for(kMeasured);
      const double seconds = std::chrono::duration<double>(kMeasured).count();
      return Share{(CpuSeconds(mainClock) - main) / seconds * 100,
                   (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / seconds * 100, (frames - counted) / seconds};
    };
    bool unhidden = false;
    std::jthread watcher([&] {
      std::this_thread::sleep_for(kSettling);
      shown = measure();
      unhidden = std::system("xdotool search --name '^Two Turns$' windowunmap --sync") != 0;
      std::this_thread::sleep_for(1s);
      hidden = measure();
      std::raise(SIGTERM);
    });
    engine::Runtime::Inst().Run();
    watcher.join();
    if (unhidden) return state.SkipWithError("xdotool could not hide the window");
  }
  state.counters["shown_main_cpu_percent"] = shown.mainPercent;
  state.counters["shown_process_cpu_percent"] = shown.processPercent;
  state.counters["shown_frames_per_second"] = shown.framesPerSecond;
  state.counters["hidden_main_cpu_percent"] = hidden.mainPercent;
  state.counters["hidden_process_cpu_percent"] = hidden.processPercent;
  state.counters["hidden_frames_per_second"] = hidden.framesPerSecond;
}
BENCHMARK(PacedWhileShownAndAsleepWhileHidden)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
