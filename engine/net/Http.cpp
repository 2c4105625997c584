#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kSettlePollMs = 100, kPausedPollMs = 2;
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;
/// Large, so that a big reply takes few frames.
constexpr long kReceiveBufferBytes = 256 << 10;
/// What a frame takes in of all replies together; a dozen large pictures arriving at once would cost one frame the
/// copying of a hundred megabytes. The first piece of a frame is always taken, so every transfer moves on.
constexpr std::size_t kReceivedPerFrame = 4 << 20;
/// A server that says nothing for this long after a request went out is holding its reply back; a test's sandbox
/// answers in milliseconds, also under the sanitizers.
constexpr auto kHeldAfter = std::chrono::seconds(1);
/// Our own deadline, on the runtime's real clock, ends a transfer; libcurl's stays as a backstop for a process whose
/// frames stand still.
constexpr double kBackstopFactor = 2, kBackstopSeconds = 5;
constexpr double kNever = std::numeric_limits<double>::infinity();

using Steady = std::chrono::steady_clock;

double RealNow() {
  const Clock* clock = FindSingle<Clock>();
  return clock ? clock->RealTime() : kNever;
}

template <auto Free>
struct Freer {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

struct Origin {
  explicit Origin(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return;
    const auto part = [&](CURLUPart which) {
      char* text = nullptr;
      curl_url_get(url.get(), which, &text, CURLU_DEFAULT_PORT);
      const Owned<char, curl_free> owned(text);
      return std::string(text ? text : "");
    };
    scheme = part(CURLUPART_SCHEME);
    host = part(CURLUPART_HOST);
    port = part(CURLUPART_PORT);
  }

  [[nodiscard]] bool IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
  bool operator==(const Origin&) const = default;

  std::string scheme, host, port;
};

bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// Why the request must not be sent; empty when it may.
std::string Objection(const HttpRequest& request, const Origin& origin) {
  if (BreaksLine(request.url) || (origin.scheme != "http" && origin.scheme != "https")) {
    return "Not an http or https address";
  }
  const auto broken = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
  if (BreaksLine(request.method) || std::ranges::any_of(request.headers, broken)) return "Line break in a header";
  return {};
}

/// Whether a transfer that failed so may have delivered its request all the same.
bool MayHaveArrived(CURLcode result, curl_off_t requestBytes) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION: return false;
    default: return requestBytes > 0;
  }
}

/// What is left of this frame's share of received bytes.
struct ReceiveBudget {
  std::size_t left = kReceivedPerFrame;
};

/// One request, through all its redirects.
struct Transfer {
  /// Makes the handle for the request as it now stands, or notes why there is none.
  bool Prepare() {
    const Origin origin(request.url);
    response = {.error = Objection(request, origin)};
    response.rejected = !response.error.empty();
    if (response.rejected) return false;

    easy.reset(curl_easy_init());
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.data());
    }
    SetHeaders();
    double seconds = std::min(kLongestTimeoutSeconds, request.timeoutSeconds);
    if (deadline == kNever) deadline = RealNow() + seconds;
    if (deadline != kNever) seconds = seconds * kBackstopFactor + kBackstopSeconds;
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1., seconds * 1000)));
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (origin.IsLoopback()) Set(CURLOPT_PROXY, "");
    // libcurl sends a request again, unasked, when a kept connection dies under it; a request that must not arrive
    // twice gets a connection of its own. On loopback connecting costs nothing, while an idle connection ties up a
    // thread of a local server.
    if (!request.resendable || origin.IsLoopback()) {
      Set(CURLOPT_FRESH_CONNECT, 1L);
      Set(CURLOPT_FORBID_REUSE, 1L);
    }
    return true;
  }

  void Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_OK) return;
    Fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result),
         MayHaveArrived(result, RequestBytes()));
  }

  void Fail(std::string error, bool mayHaveArrived) {
    response = {.error = std::move(error), .mayHaveArrived = mayHaveArrived};
  }

  [[nodiscard]] curl_off_t RequestBytes() const {
    long bytes = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_REQUEST_SIZE, &bytes);
    return bytes;
  }

  /// What has moved either way, to tell a server that holds its reply from one that is sending it.
  [[nodiscard]] std::size_t Progress() const {
    long headerBytes = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_HEADER_SIZE, &headerBytes);
    return static_cast<std::size_t>(RequestBytes() + headerBytes) + response.body.size() + sunk;
  }

  /// Turns the request into the one that its reply points to. Done by hand, since libcurl would show our headers to
  /// the other host.
  bool FollowRedirect() {
    const char* target = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &target);
    if (!target || !response.error.empty()) return false;
    if (++redirects > kMaxRedirects) {
      response = {.error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS)};
      return false;
    }
    const Origin from(request.url), to(target);
    const bool becomesGet = response.status == 303 || (response.status < 303 && request.method == "POST");
    const std::string method = becomesGet ? "GET" : request.method;
    // The body of a request may be readable by whoever holds the address it was meant for.
    if (from.scheme == "https" && to.scheme != "https") {
      Refuse("A secure address redirected to an insecure one");
      return false;
    }
    if (to != from && method != "GET") {
      Refuse("Redirected to another server");
      return false;
    }
    double spent = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_TOTAL_TIME, &spent);
    request.timeoutSeconds -= spent;
    if (to != from) request.headers.clear();
    request.method = method;
    request.url = target;
    return true;
  }

  void Refuse(std::string why) {
    const int status = response.status;
    response = {.error = std::move(why), .status = status, .rejected = true};
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

  void SetHeaders() {
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
      // "Name;" is how libcurl spells a header with an empty value.
      list = curl_slist_append(list, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    headers.reset(list);
    Set(CURLOPT_HTTPHEADER, list);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    if (self.request.sink && self.Succeeding()) return self.Sink(std::string_view(bytes, count));
    if (self.response.body.size() + count > self.request.maxBytes) return 0;
    if (self.OverBudget(count)) return CURL_WRITEFUNC_PAUSE;
    if (self.response.body.empty()) {
      // Grown once, not by doubling, which would copy a large reply again and again.
      curl_off_t length = -1;
      curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > 0 && static_cast<std::uint64_t>(length) <= self.request.maxBytes) {
        self.response.body.reserve(static_cast<std::size_t>(length));
      }
    }
    self.response.body.append(bytes, count);
    return count;
  }

  /// Whether the reply that is arriving is a success, and not a redirect or an error page.
  [[nodiscard]] bool Succeeding() const {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  /// Pauses the transfer when this frame has taken its share of bytes, and otherwise counts `count` against it.
  bool OverBudget(std::size_t count) {
    if (budget && budget->left < kReceivedPerFrame && budget->left < count) {
      paused = true;
      return true;
    }
    if (budget) budget->left -= std::min(budget->left, count);
    return false;
  }

  std::size_t Sink(std::string_view piece) {
    if (OverBudget(piece.size())) return CURL_WRITEFUNC_PAUSE;
    switch (request.sink(piece)) {
      case HttpPiece::Taken: sunk += piece.size(); return piece.size();
      case HttpPiece::Full: paused = true; return CURL_WRITEFUNC_PAUSE;
      case HttpPiece::Refused: break;
    }
    return 0;
  }

  std::uint64_t number = 0;
  HttpRequest request;
  Callback<HttpResponse&> done;
  HttpResponse response;
  int redirects = 0;
  /// On the runtime's real clock, for the whole chain of redirects.
  double deadline = kNever;
  bool losesReply = false;
  std::size_t progress = 0;
  Steady::time_point quietSince = Steady::now();
  bool held = false;
  /// Waits for the next frame's share of received bytes, or for its sink to take more.
  bool paused = false;
  /// What the sink has taken.
  std::size_t sunk = 0;
  ReceiveBudget* budget = nullptr;
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy;
};

}  // namespace

struct Http::Impl {
  ~Impl() {
    for (const auto& [easy, transfer] : running) curl_multi_remove_handle(multi.get(), easy);
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    if (!multi) multi.reset(curl_multi_init());
    if (mode == NetMode::Off) {
      transfer->response = {.error = "The network is not reachable"};
      transfer->losesReply = false;
    } else if (transfer->Prepare()) {
      transfer->budget = &budget;
      CURL* easy = transfer->easy.get();
      const CURLMcode result = curl_multi_add_handle(multi.get(), easy);
      if (result == CURLM_OK) {
        running[easy] = std::move(transfer);
        return;
      }
      transfer->response.error = curl_multi_strerror(result);
    }
    finished.push_back(std::move(transfer));
  }

  void Advance() {
    if (running.empty()) return;
    budget.left = kReceivedPerFrame;
    for (const auto& [easy, transfer] : running) {
      if (std::exchange(transfer->paused, false)) curl_easy_pause(easy, CURLPAUSE_CONT);
    }
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      auto transfer = std::move(running.extract(message->easy_handle).mapped());
      transfer->Conclude(message->data.result);
      curl_multi_remove_handle(multi.get(), transfer->easy.get());
      if (transfer->FollowRedirect()) {
        Start(std::move(transfer));
      } else {
        Finish(std::move(transfer));
      }
    }
    EndOverdue();
  }

  void EndOverdue() {
    const double now = RealNow();
    for (auto entry = running.begin(); entry != running.end();) {
      Transfer& transfer = *entry->second;
      if (now < transfer.deadline) {
        ++entry;
        continue;
      }
      transfer.Fail(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT), transfer.RequestBytes() > 0);
      curl_multi_remove_handle(multi.get(), entry->first);
      auto ended = std::move(entry->second);
      entry = running.erase(entry);
      Finish(std::move(ended));
    }
  }

  void Finish(std::unique_ptr<Transfer> transfer) {
    if (transfer->losesReply && transfer->response.error.empty()) {
      transfer->Fail("The connection was lost before the reply came", true);
    }
    finished.push_back(std::move(transfer));
  }

  /// Whether some transfer is still worth waiting for: one that moves, or that has not yet been quiet for long.
  bool AnyUnsettled() {
    const auto now = Steady::now();
    bool unsettled = false;
    for (const auto& [easy, transfer] : running) {
      // A transfer that waits for its sink is waiting for us, not for its server.
      if (const std::size_t progress = transfer->Progress(); progress != transfer->progress || transfer->paused) {
        transfer->progress = progress;
        transfer->quietSince = now;
        transfer->held = false;
      } else if (transfer->RequestBytes() > 0 && now - transfer->quietSince >= kHeldAfter) {
        transfer->held = true;
      }
      unsettled = unsettled || !transfer->held;
    }
    return unsettled;
  }

  NetMode mode = NetMode::On;
  ReceiveBudget budget;
  std::uint64_t sent = 0;
  bool loseNext = false;
  Owned<CURLM, curl_multi_cleanup> multi;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> finished;
};

Http::Http() : m_impl(std::make_unique<Impl>()) {}
Http::~Http() = default;
Http& Http::Inst() { return Single<Http>(); }

void Http::Send(HttpRequest request, Callback<HttpResponse&> done) {
  auto transfer = std::make_unique<Transfer>(++m_impl->sent, std::move(request), std::move(done));
  transfer->losesReply = std::exchange(m_impl->loseNext, false);
  m_impl->Start(std::move(transfer));
}

bool Http::IsReachable() const { return m_impl->mode != NetMode::Off; }
void Http::SetMode(NetMode mode) { m_impl->mode = mode; }
void Http::LoseNextReply() { m_impl->loseNext = true; }

void Http::Poll() {
  m_impl->Advance();
  if (m_impl->mode == NetMode::Hold) return;
  auto due = std::exchange(m_impl->finished, {});
  // Within a frame, replies come in the order of their requests, which keeps a driven run repeatable.
  std::ranges::sort(due, {}, [](const auto& transfer) { return transfer->number; });
  for (const auto& transfer : due) Guarded([&] { transfer->done(transfer->response); });
}

void Http::Settle() {
  for (m_impl->Advance(); m_impl->AnyUnsettled(); m_impl->Advance()) {
    // A paused transfer has no socket to wake the poll: its sink is asked again soon.
    const bool paused = std::ranges::any_of(m_impl->running, [](const auto& entry) { return entry.second->paused; });
    curl_multi_poll(m_impl->multi.get(), nullptr, 0, paused ? kPausedPollMs : kSettlePollMs, nullptr);
  }
}

}  // namespace engine
