#include "sdk/framework/view/RemotePicture.h"

#include <deque>

#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kMaxBytes = 8 << 20;
/// A page that gets a dozen pictures at once shows them over a few frames, since each new texture is sent to the GPU
/// in the frame that first draws it.
constexpr std::size_t kPixelsHandedOverPerFrame = 320 * 320 * 2;

struct Arrival {
  std::optional<ReadyPicture> ready;
  Callback<const ReadyPicture*> done;
};

/// The pictures that are ready and wait to be handed over, oldest first, and what this frame has handed over so far.
struct Arrivals {
  std::deque<Arrival> waiting;
  std::int64_t frame = -1;
  std::size_t pixels = 0;
  bool resumes = false;
};

std::size_t PixelsOf(const ReadyPicture& ready) {
  const Vec2 size = ready.sprite->texture->Size();
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

void HandOverSome() {
  Arrivals& arrivals = Single<Arrivals>();
  if (const std::int64_t frame = Clock::Inst().Frame(); std::exchange(arrivals.frame, frame) != frame)
    arrivals.pixels = 0;
  while (!arrivals.waiting.empty() && arrivals.pixels < kPixelsHandedOverPerFrame) {
    const Arrival arrival = std::move(arrivals.waiting.front());
    arrivals.waiting.pop_front();
    if (arrival.ready) arrivals.pixels += PixelsOf(*arrival.ready);
    Guarded([&] { arrival.done(arrival.ready ? &*arrival.ready : nullptr); });
  }
  if (arrivals.waiting.empty() || std::exchange(arrivals.resumes, true)) return;
  AfterRealTime(0, [] {
    Single<Arrivals>().resumes = false;
    HandOverSome();
  });
}

/// Runs on the worker's thread.
std::optional<ReadyPicture> Prepare(const std::string& bytes, int maxWidth, int maxHeight, bool keeps) {
  const auto picture = Picture::Decode(bytes);
  if (!picture) return std::nullopt;
  const Picture fitted = picture->Fitted(maxWidth, maxHeight);
  return ReadyPicture{fitted.ToSprite(), keeps ? fitted.EncodePng() : std::string()};
}

}  // namespace

void PreparePicture(std::string bytes, bool keeps, Callback<const ReadyPicture*> done) {
  // More pixels than the screen has would never be seen.
  const Vec2 screen = Screen::Size();
  const int maxWidth = screen.x >= 1 ? static_cast<int>(screen.x) : Picture::kMaxSide;
  const int maxHeight = screen.y >= 1 ? static_cast<int>(screen.y) : Picture::kMaxSide;
  Worker::Inst().Run(
      [bytes = std::move(bytes), maxWidth, maxHeight, keeps] { return Prepare(bytes, maxWidth, maxHeight, keeps); },
      [done = std::move(done)](const std::optional<ReadyPicture>& ready) {
        Single<Arrivals>().waiting.push_back({ready, done});
        HandOverSome();
      });
}

void FetchPicture(std::string url, bool keeps, Callback<const ReadyPicture*, const std::string&> done) {
  const HttpRequest request{.url = std::move(url), .timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes};
  Http::Inst().Send(request, [keeps, done = std::move(done)](HttpResponse& response) {
    if (!response.Succeeded()) return done(nullptr, response.Failure());
    // Taken, not copied: a dozen large pictures arriving in one frame would cost it the copying of a hundred megabytes.
    PreparePicture(std::move(response.body), keeps, [done](const ReadyPicture* ready) {
      done(ready, ready ? "" : "Not a picture, or too large a one");
    });
  });
}

}  // namespace Quobin::SDK
