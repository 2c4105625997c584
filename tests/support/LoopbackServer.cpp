/*
 * Runs an HTTP or HTTPS server on a thread of its own, and answers GET, POST and PUT requests from
 * a script for each path. Handlers run on the server's threads while the test sets scripts and
 * reads requests, so one mutex guards both. Destruction wakes the stalled answers, stops the
 * server and then joins its thread, in that order.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";

/// Its certificate is in date and for the right host; only nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Naming itself as issuer and signing with its own key makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Impl {
  void Answer(const httplib::Request& in, httplib::Response& out) {
    std::unique_lock lock(mutex);
    // This reference is used only before the wait below, since another request may then grow the
    // list and move its elements.
    Request& request = requests.emplace_back(in.method, in.target, in.body);
    for (const auto& [name, value] : in.headers) request.headers[name] = value;

    // Scripts are found by the path without its query, though the target noted above includes it.
    auto& script = scripts[in.path];
    // A copy, because the erase below removes the front, and On may replace the script during a
    // stall.
    const Response response = script.empty() ? Response{.status = 404} : script.front();
    // With answers A and B, the first request gets A and every later one B.
    if (script.size() > 1) script.erase(script.begin());
    // Waiting releases the mutex, so other requests are still answered during a stall.
    if (response.stall) ended.wait(lock, [this] { return ending; });

    out.status = response.status;
    out.body = response.body;
    if (!response.location.empty()) out.set_header("Location", response.location);
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable ended;
  bool ending = false;
  std::map<std::string, std::vector<Response>> scripts;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : m_impl(std::make_unique<Impl>()) {
  const bool plain = security == Security::Plain;
  m_impl->server = plain ? std::make_unique<httplib::Server>() : SelfSignedServer();
  httplib::Server& server = *m_impl->server;
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { m_impl->Answer(in, out); };
  server.Get(".*", answer).Post(".*", answer).Put(".*", answer);

  // Binding comes before the thread starts, so the chosen port is known and the URL is complete
  // when the constructor returns.
  m_impl->url =
      std::string(plain ? "http://" : "https://") + kHost + ":" + std::to_string(server.bind_to_any_port(kHost));
  m_impl->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that comes before the loop has begun is lost.
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(m_impl->mutex);
    // Set under the lock, so that a handler between its test and its sleep cannot miss the
    // wake-up.
    m_impl->ending = true;
  }
  m_impl->ended.notify_all();
  m_impl->server->stop();
  m_impl->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const { return m_impl->url + path; }

void LoopbackServer::On(const std::string& path, std::vector<Response> responses) {
  const std::lock_guard lock(m_impl->mutex);
  // Replaces the whole script, with any answers not yet given.
  m_impl->scripts[path] = std::move(responses);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(m_impl->mutex);
  return m_impl->requests;
}

}  // namespace test
