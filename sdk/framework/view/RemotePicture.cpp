#include "sdk/framework/view/RemotePicture.h"

#include <deque>

#include "engine/net/Http.h"
#include "engine/time/Clock.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kMaxBytes = 8 << 20;
/// A page that asks for a dozen pictures at once gets them over a few frames rather than stalling one.
constexpr std::size_t kPixelsDecodedPerFrame = 320 * 320 * 2;

struct Arrival {
  std::string body;
  Callback<const Picture*, const std::string&> done;
};

/// The replies that have come and wait to be decoded, oldest first, and what this frame has decoded so far.
struct Arrivals {
  std::deque<Arrival> waiting;
  std::int64_t frame = -1;
  std::size_t pixels = 0;
  bool resumes = false;
};

void DecodeSome() {
  Arrivals& arrivals = Single<Arrivals>();
  if (const std::int64_t frame = Clock::Inst().Frame(); std::exchange(arrivals.frame, frame) != frame)
    arrivals.pixels = 0;
  while (!arrivals.waiting.empty() && arrivals.pixels < kPixelsDecodedPerFrame) {
    const Arrival arrival = std::move(arrivals.waiting.front());
    arrivals.waiting.pop_front();
    const auto picture = Picture::Decode(arrival.body);
    if (!picture) {
      arrival.done(nullptr, "Not a picture, or too large a one");
      continue;
    }
    arrivals.pixels += static_cast<std::size_t>(picture->width) * picture->height;
    arrival.done(&*picture, "");
  }
  if (arrivals.waiting.empty() || std::exchange(arrivals.resumes, true)) return;
  AfterRealTime(0, [] {
    Single<Arrivals>().resumes = false;
    DecodeSome();
  });
}

}  // namespace

void FetchPicture(std::string url, Callback<const Picture*, const std::string&> done) {
  const HttpRequest request{.url = std::move(url), .timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes};
  Http::Inst().Send(request, [done = std::move(done)](const HttpResponse& response) {
    if (!response.Succeeded()) return done(nullptr, response.Failure());
    Single<Arrivals>().waiting.push_back({response.body, done});
    DecodeSome();
  });
}

}  // namespace Quobin::SDK
