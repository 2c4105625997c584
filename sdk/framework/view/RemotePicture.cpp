#include "sdk/framework/view/RemotePicture.h"

#include "engine/net/Http.h"

namespace Quobin::SDK {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kMaxBytes = 8 << 20;

}  // namespace

void FetchPicture(std::string url, Callback<const Picture*, const std::string&> done) {
  const HttpRequest request{.url = std::move(url), .timeoutSeconds = kTimeoutSeconds, .maxBytes = kMaxBytes};
  Http::Inst().Send(request, [done = std::move(done)](const HttpResponse& response) {
    if (!response.Succeeded()) return done(nullptr, response.Failure());
    const auto picture = Picture::Decode(response.body);
    picture ? done(&*picture, "") : done(nullptr, "Not a picture, or too large a one");
  });
}

}  // namespace Quobin::SDK
