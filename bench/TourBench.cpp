// The budgets that hold for the whole game, measured by drawing every frame of the tour.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ranges>
#include <string_view>

#include "bench/BenchRun.h"
#include "engine/core/Log.h"
#include "engine/drive/FrameProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "sandbox/Sandbox.h"
#include "tools/tour/Tour.h"

namespace bench {
namespace {

using namespace engine;

/// The shaders are compiled behind the loading screen, which stands for 150 frames, within these: about 40, or 50
/// where the driver keeps no cache of its own and they are all compiled again.
constexpr int kLoadingFrames = 60;
/// A long wait shows nothing new; this bounds how much of one is drawn.
constexpr int kFramesDrawnPerStop = 1200;

/// Processor time, since on software GL the main thread also waits for the threads that stand in for a GPU.
double MainThreadMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMb() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

/// What a window costs after one frame. The first quad of any program brings in the GL driver's shader compiler.
double BareWindowMb(bool withAQuad) {
  const BenchRun run;
  Runtime runtime(run.application);
  if (withAQuad) {
    Node& canvas = Node::Create("Camera").Add<Camera>().GetNode().CreateChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Image>().SetSprite(Picture{1, 1, {0, 0, 0, 255}}.ToSprite());
  }
  runtime.Draw();
  Renderer::Inst().Finish();
  return ResidentMb();
}

/// `TWOTURN_TOUR_TRIPS`, a list of trips' names split by commas, keeps the tour to those while one stop is looked into.
bool TakesTrip(std::string_view name) {
  const char* only = std::getenv("TWOTURN_TOUR_TRIPS");
  if (only == nullptr || *only == 0) return true;
  for (const auto part : std::views::split(std::string_view(only), ',')) {
    if (std::string_view(part.begin(), part.end()) == name) return true;
  }
  return false;
}

/// Each trip is a new install, so each window opens for the first time. The budgets are 16 ms and 60 MB. The server
/// answers as it is, or through `hook`.
void MeasureTheTour(benchmark::State& state, const sandbox::ReplyHook& hook,
                    const sandbox::PictureHook& pictures = nullptr) {
  double slowestMs = 0, sinceStopMs = 0, peakMb = 0, peakSinceStopMb = 0;
  std::string slowestStop, peakStop;
  int framesSinceStop = 0;
  const auto measure = [&](const std::function<void()>& step) {
    const double start = MainThreadMs();
    step();
    if (++framesSinceStop > kFramesDrawnPerStop) return;
    Runtime::Inst().Draw();
    if (Clock::Inst().Frame() > kLoadingFrames) sinceStopMs = std::max(sinceStopMs, MainThreadMs() - start);
    Renderer::Inst().Finish();
    peakSinceStopMb = std::max(peakSinceStopMb, ResidentMb());
  };
  const auto start = [&](app::App& app) {
    Log::Inst().SetEcho(LogType::Exception);
    if (hook) app.GetSandbox()->SetReplyHook(hook);
    if (pictures) app.GetSandbox()->SetPictureHook(pictures);
    Single<FrameProbe>().around = measure;
    // As the game's own frame loop has it.
    Renderer::Inst().HoldFramesPast(Application::Inst().driver.uploadsWithinMs);
    framesSinceStop = 0;
    malloc_trim(0);
  };
  const auto atStop = [&](const std::string& stop) {
    if (sinceStopMs > slowestMs) slowestStop = stop;
    slowestMs = std::max(slowestMs, std::exchange(sinceStopMs, 0));
    if (peakSinceStopMb > peakMb) peakStop = stop;
    peakMb = std::max(peakMb, std::exchange(peakSinceStopMb, 0));
    framesSinceStop = 0;
  };

  const double emptyMb = BareWindowMb(false), oneQuadMb = BareWindowMb(true);
  for ([[maybe_unused]] auto _ : state) {
    const BenchRun run;
    tour::Tour tour(run.application, {start, atStop});
    for (const tour::Trip& trip : tour::Trips()) {
      if (!TakesTrip(trip.name)) continue;
      try {
        tour.Take(trip);
      } catch (const DriveError&) {
        // A hostile server may cut a trip short; an honest one may not.
        if (!hook) throw;
      }
    }
  }
  if (peakSinceStopMb > peakMb) peakStop = "the end of a trip";
  peakMb = std::max(peakMb, peakSinceStopMb);
  state.counters["slowest_frame_ms"] = slowestMs;
  state.counters["mb_above_empty_window"] = peakMb - emptyMb;
  state.counters["mb_above_one_quad"] = peakMb - oneQuadMb;
  state.SetLabel("slowest before " + slowestStop + ", largest before " + peakStop);
}

void SlowestFrameAndPeakMemory(benchmark::State& state) { MeasureTheTour(state, nullptr); }
BENCHMARK(SlowestFrameAndPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// Every list of every reply has as many entries as the argument: as many as a reply that the client still reads can
/// hold, and far more. The frames must not notice.
void SlowestFrameWithLongLists(benchmark::State& state) {
  const auto entries = static_cast<std::size_t>(state.range(0));
  MeasureTheTour(state,
                 [entries](const sandbox::Exchange& exchange) { return tour::Swollen(exchange.reply, entries); });
}
BENCHMARK(SlowestFrameWithLongLists)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// A player with a long history of withdrawals: the withdraw history's lists have as many entries as the argument, and
/// every other reply is as it is. The frames must not notice.
void SlowestFrameWithLongHistory(benchmark::State& state) {
  const auto entries = static_cast<std::size_t>(state.range(0));
  MeasureTheTour(state, [entries](const sandbox::Exchange& exchange) -> std::optional<std::string> {
    if (exchange.method != "GET" || exchange.path != "/zhanghu/qiafan") return std::nullopt;
    return tour::Swollen(exchange.reply, entries);
  });
}
BENCHMARK(SlowestFrameWithLongHistory)->Arg(20)->Arg(5000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

/// The withdraw history with as many records as the argument, flung through from its top: the slowest and the median
/// frame of the flinging, and the slowest while it was read, drawn, on the main thread.
void FramesFlingingALongHistory(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const auto longHistory = [records](const sandbox::Exchange& exchange) -> std::optional<std::string> {
    if (exchange.method != "GET" || exchange.path != "/zhanghu/qiafan") return std::nullopt;
    auto reply = nlohmann::ordered_json::parse(exchange.reply, nullptr, false);
    if (!reply.is_object() || !reply["data"].is_object()) return std::nullopt;
    auto& list = reply["data"]["list"] = nlohmann::ordered_json::array();
    for (int id = 1; id <= records; ++id) {
      list.push_back({{"id", std::to_string(id)},
                      {"zichanleixing", 8},
                      {"zhifufangshi", "paypal"},
                      {"total", .5},
                      {"status", id % 4},
                      {"tixianshijian", std::to_string(1'700'000'000 + id * 3600)}});
    }
    return reply.dump();
  };
  const BenchRun run;
  tour::Tour tour(run.application, {[&](app::App& app) { app.GetSandbox()->SetReplyHook(longHistory); }, {}});
  // The frames while the history is read, and then while it is flung.
  std::vector<double> reading, frames;
  std::vector<double>* into = &reading;
  const auto probe = [&](const std::function<void()>& step) {
    const double start = MainThreadMs();
    step();
    Runtime::Inst().Draw();
    into->push_back(MainThreadMs() - start);
    Renderer::Inst().Finish();
  };
  tour.Take({"history", [](tour::Tour& t) {
               t.Play(3, {}, R"({"player": {"cents": 1250, "earlierDays": 3}})");
               t.Press("m_CashBtn");
               // The page's first frames compile its shaders and fill the glyph atlas.
               t.Wait(1);
             }});
  Single<FrameProbe>().around = probe;
  tour.Press("historyBtn");
  if (!tour.WaitUntil([&] { return tour.Sees("HistoryRow"); })) state.SkipWithError("the history did not show");
  into = &frames;
  tour.Wait(1);
  frames.clear();
  const Vec2 middle = engine::Driver::PixelOf(tour.Get("historyPanel/parent"));
  for ([[maybe_unused]] auto _ : state) {
    for (int flick = 0; flick < 10; ++flick) {
      tour.Drag(middle + Vec2(0, 300), middle - Vec2(0, 300), .1);
      tour.Wait(1);
    }
  }
  Single<FrameProbe>().around = nullptr;
  std::ranges::sort(frames);
  state.counters["slowest_frame_ms"] = frames.empty() ? 0 : frames.back();
  state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["slowest_frame_reading_ms"] = reading.empty() ? 0 : std::ranges::max(reading);
  state.counters["frames_reading"] = static_cast<double>(reading.size());
}
BENCHMARK(FramesFlingingALongHistory)->Arg(20)->Arg(5000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// As large as a picture may be, with grain enough to make its file some megabytes, as a camera's would.
std::string LargePicture() {
  constexpr int kSide = Picture::kMaxSide;
  Picture picture{kSide, kSide, std::vector<std::uint8_t>(std::size_t{4} * kSide * kSide)};
  std::uint32_t grain = 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      grain = grain * 1664525 + 1013904223;
      std::uint8_t* pixel = &picture.rgba[std::size_t{4} * (y * kSide + x)];
      pixel[0] = static_cast<std::uint8_t>(x / 8 + (grain >> 28));
      pixel[1] = static_cast<std::uint8_t>(y / 8 + (grain >> 24 & 15));
      pixel[2] = static_cast<std::uint8_t>((x + y) / 16);
      pixel[3] = 255;
    }
  }
  return picture.EncodePng();
}

/// Every picture that the server names is as large as one may be: the frames must not notice.
void SlowestFrameWithLargePictures(benchmark::State& state) {
  const std::string large = LargePicture();
  state.counters["picture_mb"] = static_cast<double>(large.size()) / (1 << 20);
  MeasureTheTour(state, nullptr, [&large](std::string_view) { return large; });
}
BENCHMARK(SlowestFrameWithLargePictures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
