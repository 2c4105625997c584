#include "sandbox/Sandbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>

#include "sandbox/Codec.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Routes.h"

namespace sandbox {
namespace {

constexpr std::string_view kPictureSuffix = ".png";
constexpr int kHttpOk = 200;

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
  explicit Impl(Options options) : m_options(std::move(options)), m_books(m_options.dataDir, m_options.warn) {
    m_url = fmt::format("http://{}:{}", HttpServer::kHost, Bind());
    LoadScenario();
    m_server.Start([this](const HttpRequest& request) { return Serve(request); });
  }

  const std::string& Url() const { return m_url; }

  Statement LatestStatement() {
    const std::scoped_lock lock(m_mutex);
    const auto player = m_books.LatestPlayer(Now());
    if (!player) return {};
    return {player->Balance(Asset::Coins), player->Balance(Asset::Cash), player->Balance(Asset::Props),
            player->Withdrawals()};
  }

  std::vector<Exchange> Journal(std::string_view path) {
    const std::scoped_lock lock(m_mutex);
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

  Moment Now() const { return {m_options.clock ? m_options.clock() : std::time(nullptr), m_options.utcOffsetSeconds}; }

  HttpReply Serve(const HttpRequest& request) {
    if (request.method == "GET" && request.path.starts_with(kPicturePrefix)) return ServePicture(request.path);

    const std::scoped_lock lock(m_mutex);
    Exchange exchange{.method = request.method, .path = request.path};
    m_books.Transact([&] {
      Answer(request, exchange);
      const bool allowed = exchange.code == 0;
      ApplyHook(exchange);
      return allowed && exchange.code == 0;
    });

    HttpReply reply{HttpStatus(exchange.code), Encipher(exchange.reply)};
    Record(std::move(exchange));
    return reply;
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
      Call call{.scenario = m_scenario, .books = m_books, .now = Now(), .seed = m_options.seed};
      exchange.reply = SuccessEnvelope(Dispatch(call, exchange, request.token));
    } catch (const Refusal& refusal) {
      exchange.code = static_cast<int>(refusal.code);
      exchange.reply = RefusalEnvelope(exchange.code, refusal.what());
    } catch (const std::exception& error) {
      exchange.code = static_cast<int>(Code::Internal);
      exchange.reply = RefusalEnvelope(exchange.code, error.what());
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

  std::recursive_mutex m_mutex;  // Guards the next four; recursive so that a hook may inspect the sandbox.
  sandbox::Books m_books;
  std::deque<Exchange> m_journal;
  ReplyHook m_hook;
  PictureHook m_pictureHook;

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

ReplyHook Sandbox::Refusing(std::string path, std::string bodyPart, int code, std::string message) {
  return [path = std::move(path), bodyPart = std::move(bodyPart),
          reply = RefusalEnvelope(code, message)](const Exchange& exchange) -> std::optional<std::string> {
    if (exchange.path != path || exchange.body.find(bodyPart) == std::string::npos) return std::nullopt;
    return reply;
  };
}

}  // namespace sandbox
