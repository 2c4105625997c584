/*
 * Carries one transfer at a time and answers questions about its outcome from a response object
 * that it alone owns. Send creates that object and fills it just before calling back, so the
 * outcome is there to read from that callback until a release or another Send. Address, headers,
 * body and uuid stay untouched, so the same request can go out again.
 */
#include "sdk/framework/net/HttpSDKRequest.h"

#include "sdk/framework/net/ReplyStream.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Net {
namespace {

/// Far more than an honest reply, but for a long withdraw history, which is read as it arrives: one longer is refused
/// as it arrives, since it would only cost memory.
constexpr std::size_t kMostReplyBytes = 8 << 20;

}  // namespace

using namespace engine;

HttpSDKRequest::HttpSDKRequest(std::string address, std::string verb)
    : method(std::move(verb)), uri(std::move(address)), uuid(GameUtils::getuuId()) {}

std::optional<std::string> HttpSDKRequest::GetRequestHeader(std::string_view name) const {
  const std::string* value = headerDic.Find(name);
  return value ? std::optional(*value) : std::nullopt;
}

void HttpSDKRequest::Send(Action finished) {
  request = std::make_shared<HttpResponse>();
  std::function<HttpPiece(std::string_view)> sink;
  // The sink holds its own share of the stream, which thus outlives a release of this request.
  if (stream) sink = [stream = stream](std::string_view piece) { return stream->Offer(piece); };
  Http::Inst().Send({.method = method,
                     .url = uri,
                     .headers = {headerDic.begin(), headerDic.end()},
                     .body = updata,
                     .timeoutSeconds = static_cast<double>(timeout),
                     .maxBytes = kMostReplyBytes,
                     .resendable = needReconnet,
                     .sink = std::move(sink)},
                    [transfer = std::weak_ptr(request), finished = std::move(finished)](HttpResponse& response) {
                      // After a release or a newer Send the old response is gone, so a late answer
                      // is dropped without calling back.
                      if (transfer.expired()) return;
                      *transfer.lock() = std::move(response);
                      finished();
                    });
}

bool HttpSDKRequest::isNetworkError() const { return !request || !request->error.empty(); }
// Status 404 counts as an error, 399 does not.
bool HttpSDKRequest::isHttpError() const { return !request || request->status >= 400; }
bool HttpSDKRequest::CouldNotStart() const { return request && request->rejected; }
// With an error, only mayHaveArrived decides.
bool HttpSDKRequest::WentOut() const { return request && (request->mayHaveArrived || request->error.empty()); }

std::string HttpSDKRequest::error() const {
  return request && (isNetworkError() || isHttpError()) ? request->Failure() : std::string();
}

std::string_view HttpSDKRequest::downloadText() const {
  return request ? std::string_view(request->body) : std::string_view();
}

// Only the body is emptied: status and error still answer afterwards, and a second call returns an
// empty text.
std::string HttpSDKRequest::TakeText() { return request ? std::exchange(request->body, {}) : std::string(); }

}  // namespace Quobin::SDK::Net
