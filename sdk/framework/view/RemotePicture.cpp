#include "sdk/framework/view/RemotePicture.h"

#include <deque>
#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>
#include <memory>

#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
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
  /// Shared with the worker's result, so that the frame copies no picture.
  std::shared_ptr<const ReadyPicture> ready;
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
  std::size_t pixels = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  for (const ReadyPicture& other : ready.alike) pixels += PixelsOf(other);
  return pixels;
}

void HandOverSome() {
  Arrivals& arrivals = Single<Arrivals>();
  if (const std::int64_t frame = Clock::Inst().Frame(); std::exchange(arrivals.frame, frame) != frame)
    arrivals.pixels = 0;
  while (!arrivals.waiting.empty() && arrivals.pixels < kPixelsHandedOverPerFrame) {
    const Arrival arrival = std::move(arrivals.waiting.front());
    arrivals.waiting.pop_front();
    if (arrival.ready) arrivals.pixels += PixelsOf(*arrival.ready);
    Guarded([&] { arrival.done(arrival.ready.get()); });
  }
  if (arrivals.waiting.empty() || std::exchange(arrivals.resumes, true)) return;
  AfterRealTime(0, [] {
    Single<Arrivals>().resumes = false;
    HandOverSome();
  });
}

/// Whole pixels, at least one, and none past the largest picture.
glm::ivec2 Pixels(Vec2 size) {
  return glm::clamp(glm::ivec2(glm::ceil(size)), glm::ivec2(1), glm::ivec2(Picture::kMaxSide));
}

/// Runs on the worker's thread.
std::shared_ptr<const ReadyPicture> Prepare(const std::string& bytes, glm::ivec2 screen, glm::ivec2 shown, bool keeps,
                                            const std::vector<glm::ivec2>& alike) {
  auto picture = Picture::Decode(bytes);
  if (!picture) return nullptr;
  // Fitted to the screen first, which is quicker to fit again than the picture as it came.
  picture = picture->Fitted(screen.x, screen.y);
  const auto fit = [&](glm::ivec2 place) {
    const Picture fitted = picture->Fitted(place.x, place.y);
    // One that its place did not make smaller serves every place.
    return ReadyPicture{fitted.ToSprite(), {}, fitted.width == picture->width ? Vec2(screen) : Vec2(place), {}};
  };
  ReadyPicture ready = fit(shown);
  if (keeps) ready.png = picture->EncodePng();
  for (const glm::ivec2 place : alike) ready.alike.push_back(fit(place));
  return std::make_shared<const ReadyPicture>(std::move(ready));
}

/// The pixels of a place, 0 standing for the screen.
glm::ivec2 PlaceOf(Vec2 shown) {
  const Vec2 screen = Screen::Size().x >= 1 && Screen::Size().y >= 1 ? Screen::Size() : Vec2(Picture::kMaxSide);
  const glm::ivec2 fit = Pixels(screen);
  return shown.x >= 1 && shown.y >= 1 ? glm::min(Pixels(shown), fit) : fit;
}

}  // namespace

Vec2 ShownSize(const Node& node) {
  // A button swells a little as it is pressed.
  constexpr float kRoom = 1.25f;
  const Node* canvas = nullptr;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->Get<Canvas>()) canvas = above;
  }
  if (!canvas) return Vec2(0);
  const Vec2 units = canvas->LocalRect().Size(), pixels = canvas->ScreenRect().Size();
  if (units.x <= 0 || units.y <= 0) return Vec2(0);
  return node.LocalRect().Size() * (pixels / units) * kRoom;
}

Vec2 PlaceFor(Vec2 shown) { return Vec2(PlaceOf(shown)); }

bool Serves(Vec2 place, Vec2 shown) {
  const glm::ivec2 wanted = PlaceOf(shown);
  return static_cast<float>(wanted.x) <= place.x && static_cast<float>(wanted.y) <= place.y;
}

void PreparePicture(std::string bytes, bool keeps, Vec2 shown, Callback<const ReadyPicture*> done,
                    const std::vector<Vec2>& alike) {
  // More pixels than the screen has, or than the picture's place, would never be seen.
  const glm::ivec2 fit = PlaceOf(Vec2(0)), place = PlaceOf(shown);
  std::vector<glm::ivec2> places;
  for (const Vec2 other : alike) places.push_back(PlaceOf(other));
  Worker::Inst().Run([bytes = std::move(bytes), fit, place, keeps,
                      places = std::move(places)] { return Prepare(bytes, fit, place, keeps, places); },
                     [done = std::move(done)](const std::shared_ptr<const ReadyPicture>& ready) {
                       Single<Arrivals>().waiting.push_back({ready, done});
                       HandOverSome();
                     });
}

void FetchPicture(std::string url, bool keeps, Vec2 shown, Callback<const ReadyPicture*, const std::string&> done,
                  std::function<std::vector<Vec2>()> alike) {
  const HttpRequest request{.url = std::move(url), .timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes};
  Http::Inst().Send(request, [keeps, shown, done = std::move(done), alike = std::move(alike)](HttpResponse& response) {
    if (!response.Succeeded()) return done(nullptr, response.Failure());
    // Taken, not copied: a dozen large pictures arriving in one frame would cost it the copying of a hundred megabytes.
    PreparePicture(
        std::move(response.body), keeps, shown,
        [done](const ReadyPicture* ready) { done(ready, ready ? "" : "Not a picture, or too large a one"); },
        alike ? alike() : std::vector<Vec2>());
  });
}

}  // namespace Quobin::SDK
