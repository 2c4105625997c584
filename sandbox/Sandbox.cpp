#include "sandbox/Sandbox.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "sandbox/Books.h"
#include "sandbox/Codec.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Routes.h"

namespace sandbox {
namespace {

constexpr std::string_view kPictureSuffix = ".png";
constexpr int kHttpOk = 200;
/// Only a hostile test's replies are this long; building one leaves tens of megabytes of freed blocks.
constexpr std::size_t kLargeReplyBytes = 1 << 20;

std::optional<std::string> ReadFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// A plain name has no dot or slash, so it cannot lead out of the pictures' folder.
bool IsPictureName(std::string_view name) {
  if (!name.ends_with(kPictureSuffix)) return false;
  name.remove_suffix(kPictureSuffix.size());
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// Faults of the request itself show in the HTTP status too; a refusal by the rules is an ordinary reply.
int HttpStatus(int code) {
  const bool isStatus = code >= static_cast<int>(Code::BadRequest) && code <= static_cast<int>(Code::Internal);
  return isStatus ? code : kHttpOk;
}

}  // namespace

class Sandbox::Impl {
 public:
  explicit Impl(Options options)
      : m_options(std::move(options)),
        m_books(m_options.dataDir, m_options.warn,
                m_options.readOnly ? Books::Access::ReadOnly : Books::Access::ReadWrite) {
    m_url = fmt::format("http://{}:{}", HttpServer::kHost, Bind());
    LoadScenario();
    m_server.Start([this](const HttpRequest& request) { return Serve(request); });
  }

  ~Impl() { m_closing = true; }

  const std::string& Url() const { return m_url; }

  void GrantCoins(std::int64_t coins) {
    const std::scoped_lock lock(m_mutex);
    m_books.Transact([&] {
      auto player = m_books.LatestPlayer(Now());
      if (player && coins >= 0) player->Credit({Asset::Coins, coins});
      if (player && coins < 0) player->Debit({Asset::Coins, -coins});
      return player.has_value();
    });
  }

  void BookWithdrawals(Withdrawal each, int count) {
    const std::scoped_lock lock(m_mutex);
    m_books.Transact([&] {
      auto player = m_books.LatestPlayer(Now());
      for (int made = 0; player && made < count; ++made, ++each.time) player->Book(each);
      // Built now, once, so that the first request for so long a history is answered as quickly as the next.
      if (player) (void)ListedWithdrawals(m_memo, *player, each.kind, each.asset);
      return player.has_value();
    });
  }

  void ShareAccount() {
    const std::scoped_lock lock(m_mutex);
    m_sharing = true;
  }

  void BookLate(std::string path, int seconds, std::string bodyPart, int times) {
    const std::scoped_lock lock(m_mutex);
    m_late.push_back({std::move(path), std::move(bodyPart), seconds, times});
  }

  Statement LatestStatement() {
    std::unique_lock lock(m_mutex);
    AwaitDueBookings(lock);
    const auto player = m_books.LatestPlayer(Now());
    if (!player) return {};
    return {player->Balance(Asset::Coins), player->Balance(Asset::Cash), player->Balance(Asset::Props),
            player->Withdrawals(), player->Count(counts::kSpends)};
  }

  std::vector<Exchange> Journal(std::string_view path) {
    std::unique_lock lock(m_mutex);
    AwaitDueBookings(lock);
    std::vector<Exchange> found;
    std::ranges::copy_if(m_journal, std::back_inserter(found),
                         [&](const Exchange& exchange) { return path.empty() || exchange.path == path; });
    return found;
  }

  void ClearJournal() {
    const std::scoped_lock lock(m_mutex);
    m_journal.clear();
  }

  void SetReplyHook(ReplyHook hook) {
    const std::scoped_lock lock(m_mutex);
    m_hook = std::move(hook);
  }

  void SetPictureHook(PictureHook hook) {
    const std::scoped_lock lock(m_mutex);
    m_pictureHook = std::move(hook);
  }

 private:
  int Bind() {
    if (m_options.port != 0) {
      if (!m_server.Bind(m_options.port)) {
        throw std::runtime_error(fmt::format("sandbox: cannot listen on port {}", m_options.port));
      }
      return m_options.port;
    }
    // The client caches pictures by their address, so a new port on every run would fill its cache with copies.
    auto port = m_server.Bind(m_books.LastPort());
    if (!port) port = m_server.Bind(0);
    if (!port) throw std::runtime_error("sandbox: cannot listen on the loopback interface");
    m_books.SetLastPort(*port);
    return *port;
  }

  void LoadScenario() {
    const std::string path = m_options.resourceDir + "/default.json";
    const auto defaults = ReadFile(path);
    if (!defaults) throw std::runtime_error("sandbox: cannot read " + path);
    m_scenario = ParseScenario(*defaults, m_options.scenario, m_url);

    const auto& key = m_options.appKey.empty() ? m_scenario.appKey : m_options.appKey;
    const auto& secret = m_options.appSecret.empty() ? m_scenario.appSecret : m_options.appSecret;
    m_authorization = "Basic " + Base64(key + ":" + secret);
  }

  Moment Now() const {
    return {m_options.clock ? m_options.clock() : std::time(nullptr), m_options.utcOffset ? m_options.utcOffset() : 0};
  }

  /// When a slow server books this request, on its own clock; none for one that it books at once.
  std::optional<std::int64_t> LateUntil(const HttpRequest& request) {
    if (request.method != "POST") return std::nullopt;
    const std::scoped_lock lock(m_mutex);
    for (Late& late : m_late) {
      if (late.times <= 0 || request.path != late.path) continue;
      const auto body = Decipher(request.payload);
      if (!body || body->find(late.bodyPart) == std::string::npos) continue;
      --late.times;
      const std::int64_t until = Now().seconds + late.seconds;
      m_dueLate.insert(until);
      return until;
    }
    return std::nullopt;
  }

  HttpReply Serve(const HttpRequest& request) {
    if (request.method == "GET" && request.path.starts_with(kPicturePrefix)) return ServePicture(request.path);
    const auto lateUntil = LateUntil(request);
    if (lateUntil) {
      // On the sandbox's clock, which a test moves; outside the lock, so that other requests are served meanwhile.
      while (Now().seconds < *lateUntil && !m_closing) std::this_thread::sleep_for(kLatePoll);
    }

    std::unique_lock lock(m_mutex);
    if (lateUntil) {
      m_dueLate.erase(m_dueLate.find(*lateUntil));
      m_dueBooked.notify_all();
    } else {
      AwaitDueBookings(lock);
    }
    return ServeNow(request);
  }

  /// A booking that is due by the clock is on the books for every request after it, however slowly its own thread
  /// wakes to make it.
  void AwaitDueBookings(std::unique_lock<std::recursive_mutex>& lock) {
    while (!m_serving && !m_closing && !m_dueLate.empty() && *m_dueLate.begin() <= Now().seconds) {
      m_dueBooked.wait_for(lock, kLatePoll);
    }
  }

  HttpReply ServeNow(const HttpRequest& request) {
    // A hook that reads the books meanwhile is on this thread, under this lock, and must not wait for another.
    struct Serving {
      bool& flag;
      explicit Serving(bool& serving) : flag(serving) { flag = true; }
      ~Serving() { flag = false; }
    } const serving(m_serving);
    Exchange exchange{.method = request.method, .path = request.path};
    try {
      m_books.Transact([&] {
        Answer(request, exchange);
        const bool allowed = exchange.code == 0;
        ApplyHook(exchange);
        return allowed && exchange.code == 0;
      });
    } catch (const std::exception& error) {
      // What the request did is undone with the failed write, so the player must not be told it was done.
      Refuse(exchange, error);
    }

    HttpReply reply{HttpStatus(exchange.code), Encipher(exchange.reply)};
    if (m_options.served) m_options.served(exchange, reply.status);
    Record(std::move(exchange));
    // In the app's own process the game would otherwise hand back what building a huge reply left, in a frame.
    if (reply.body.size() > kLargeReplyBytes) malloc_trim(0);
    return reply;
  }

  /// Answers a request that failed as the fault of the server that it is, and tells of the disk's part in it.
  void Refuse(Exchange& exchange, const std::exception& error) {
    exchange.code = static_cast<int>(Code::Internal);
    exchange.reply = RefusalEnvelope(exchange.code, error.what());
    if (Books::IsDiskFault(error) && m_options.error) {
      m_options.error(fmt::format("sandbox: the books cannot be written, so {} {} failed: {}", exchange.method,
                                  exchange.path, error.what()));
    }
  }

  void Record(Exchange exchange) {
    // Analytics uploads are large, and a game may run for days.
    constexpr std::size_t kJournalBytes = 1 << 20;
    const auto sizeOf = [](const Exchange& entry) { return entry.body.size() + entry.reply.size(); };
    std::size_t bytes = sizeOf(exchange);
    for (const Exchange& entry : m_journal) bytes += sizeOf(entry);
    for (; !m_journal.empty() && (m_journal.size() == kJournalLength || bytes > kJournalBytes); m_journal.pop_front()) {
      bytes -= sizeOf(m_journal.front());
    }
    m_journal.push_back(std::move(exchange));
  }

  HttpReply ServePicture(const std::string& path) {
    PictureHook hook;
    {
      const std::scoped_lock lock(m_mutex);
      hook = m_pictureHook;
    }
    if (auto bytes = hook ? hook(path) : std::nullopt) return {kHttpOk, std::move(*bytes), "image/png"};
    const bool isPicture = IsPictureName(std::string_view(path).substr(kPicturePrefix.size()));
    auto bytes = isPicture ? ReadFile(m_options.resourceDir + path) : std::nullopt;
    if (!bytes) return {static_cast<int>(Code::NotFound)};
    return {kHttpOk, std::move(*bytes), "image/png"};
  }

  void Answer(const HttpRequest& request, Exchange& exchange) {
    try {
      exchange.body = Open(request);
      Call call{.scenario = m_scenario,
                .books = m_books,
                .memo = m_memo,
                .now = Now(),
                .seed = m_options.seed,
                .shareAccount = m_sharing};
      Json data = Dispatch(call, exchange, request.token);
      exchange.reply = call.text ? SuccessEnvelopeText(*call.text) : SuccessEnvelope(std::move(data));
    } catch (const Refusal& refusal) {
      exchange.code = static_cast<int>(refusal.code);
      exchange.reply = RefusalEnvelope(exchange.code, refusal.what());
    } catch (const std::exception& error) {
      Refuse(exchange, error);
    }
  }

  /// The plain payload of a request that comes from our app and is signed.
  std::string Open(const HttpRequest& request) const {
    Require(SameSecret(request.authorization, m_authorization), Code::Unauthorized, "wrong app key or secret");
    auto plain = Decipher(request.payload);
    Require(plain.has_value(), Code::BadRequest, "the payload cannot be deciphered");
    Require(request.sign == Md5(*plain), Code::BadRequest, "the sign does not match the payload");
    return std::move(*plain);
  }

  void ApplyHook(Exchange& exchange) const {
    const ReplyHook hook = m_hook;  // A hook may replace itself.
    auto replacement = hook ? hook(exchange) : std::nullopt;
    if (!replacement) return;
    exchange.reply = std::move(*replacement);
    exchange.code = EnvelopeCode(exchange.reply);
  }

  const Options m_options;
  std::string m_url;
  std::string m_authorization;
  Scenario m_scenario;

  // Guards what follows but the server; recursive so that a hook may inspect the sandbox.
  std::recursive_mutex m_mutex;
  sandbox::Books m_books;
  Memo m_memo;
  std::deque<Exchange> m_journal;
  ReplyHook m_hook;
  PictureHook m_pictureHook;
  struct Late {
    std::string path, bodyPart;
    int seconds = 0, times = 0;
  };
  std::vector<Late> m_late;
  /// When the late requests now held are booked, and a wake-up for those that wait on them.
  std::multiset<std::int64_t> m_dueLate;
  std::condition_variable_any m_dueBooked;
  /// A request is being answered, under the lock.
  bool m_serving = false;
  bool m_sharing = false;
  static constexpr auto kLatePoll = std::chrono::milliseconds(5);
  std::atomic<bool> m_closing = false;

  HttpServer m_server;  // Last, so that its threads end before anything they use.
};

Sandbox::Sandbox(Options options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

Sandbox::~Sandbox() = default;

const std::string& Sandbox::Url() const { return m_impl->Url(); }

Statement Sandbox::Books() const { return m_impl->LatestStatement(); }

std::vector<Exchange> Sandbox::Journal(std::string_view path) const { return m_impl->Journal(path); }

void Sandbox::ClearJournal() { m_impl->ClearJournal(); }

void Sandbox::SetReplyHook(ReplyHook hook) { m_impl->SetReplyHook(std::move(hook)); }
void Sandbox::SetPictureHook(PictureHook hook) { m_impl->SetPictureHook(std::move(hook)); }

void Sandbox::GrantCoins(std::int64_t coins) { m_impl->GrantCoins(coins); }

void Sandbox::BookWithdrawals(const Withdrawal& each, int count) { m_impl->BookWithdrawals(each, count); }
void Sandbox::ShareAccount() { m_impl->ShareAccount(); }

void Sandbox::BookLate(std::string path, int seconds, std::string bodyPart, int times) {
  m_impl->BookLate(std::move(path), seconds, std::move(bodyPart), times);
}

ReplyHook Sandbox::CappedHistory(std::size_t latest, int code) {
  return [latest, code](const Exchange& exchange) -> std::optional<std::string> {
    if (exchange.method != "GET" || exchange.path != "/zhanghu/qiafan") return std::nullopt;
    if (code != 0) return RefusalEnvelope(code, "the history cannot be given now");
    auto reply = Json::parse(exchange.reply, nullptr, false);
    if (reply.is_discarded() || !reply["data"]["list"].is_array()) return std::nullopt;
    Json& list = reply["data"]["list"];
    if (list.size() > latest) list.erase(list.begin() + static_cast<std::ptrdiff_t>(latest), list.end());
    return reply.dump();
  };
}

ReplyHook Sandbox::Refusing(std::string path, std::string bodyPart, int code, std::string message) {
  return [path = std::move(path), bodyPart = std::move(bodyPart),
          reply = RefusalEnvelope(code, message)](const Exchange& exchange) -> std::optional<std::string> {
    if (exchange.path != path || exchange.body.find(bodyPart) == std::string::npos) return std::nullopt;
    return reply;
  };
}

}  // namespace sandbox
