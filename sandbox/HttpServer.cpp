#include "sandbox/HttpServer.h"

#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace sandbox {
namespace {

constexpr std::size_t kWorkers = 3;
constexpr std::size_t kMaxPayloadBytes = 4 << 20;
constexpr time_t kTimeoutSeconds = 10;

HttpRequest Translate(const httplib::Request& request) {
  return {.method = request.method,
          .path = request.path,
          .payload = request.method == "GET" ? request.get_param_value("cdata") : request.body,
          .authorization = request.get_header_value("Authorization"),
          .sign = request.get_header_value("sign"),
          .token = request.get_header_value("accesstoken")};
}

}  // namespace

class HttpServer::Impl : public httplib::Server {
 public:
  Impl() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxPayloadBytes);
    // The library's default, SO_REUSEPORT, would let two sandboxes share one port and its requests.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
  }

  // The library's stop() misses a listener that has not begun to run, and waits for silent clients.
  ~Impl() override {
    const socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
    if (listener == INVALID_SOCKET) return;
    shutdown(listener, SHUT_RDWR);
    {
      const std::scoped_lock lock(m_mutex);
      for (const socket_t connection : m_connections) shutdown(connection, SHUT_RDWR);
    }
    if (m_listener.joinable()) m_listener.join();
    close(listener);
  }

  std::optional<int> Bind(int port) {
    if (port == 0) {
      port = bind_to_any_port(kHost);
      if (port < 0) return std::nullopt;
    } else if (!bind_to_port(kHost, port)) {
      return std::nullopt;
    }
    // The library's backlog of five overflows when a page asks for all its pictures, and each drop costs a second.
    ::listen(svr_sock_, SOMAXCONN);
    return port;
  }

  void Start(HttpServer::Handler handler) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
      const HttpReply reply = handler(Translate(request));
      response.status = reply.status;
      response.set_content(reply.body, reply.contentType);
    };
    Get(".*", serve).Post(".*", serve).Put(".*", serve);
    m_listener = std::thread([this] { listen_after_bind(); });
  }

 private:
  bool process_and_close_socket(socket_t connection) override {
    const auto answer = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, /*close_connection=*/true, closed, nullptr);
    };
    const bool served = Admit(connection) && httplib::detail::process_client_socket(connection, kTimeoutSeconds, 0,
                                                                                    kTimeoutSeconds, 0, answer);
    const std::scoped_lock lock(m_mutex);
    m_connections.erase(connection);
    close(connection);
    return served;
  }

  bool Admit(socket_t connection) {
    const std::scoped_lock lock(m_mutex);
    m_connections.insert(connection);
    return svr_sock_ != INVALID_SOCKET;
  }

  std::mutex m_mutex;
  std::set<socket_t> m_connections;
  std::thread m_listener;
};

HttpServer::HttpServer() : m_impl(std::make_unique<Impl>()) {}

HttpServer::~HttpServer() = default;

std::optional<int> HttpServer::Bind(int port) { return m_impl->Bind(port); }

void HttpServer::Start(Handler handler) { m_impl->Start(std::move(handler)); }

}  // namespace sandbox
