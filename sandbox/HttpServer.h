#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {

/// What the sandbox reads of a request.
struct HttpRequest {
  std::string method;
  std::string path;
  std::string payload;  ///< Still enciphered: the body, or the `cdata` parameter of a GET.
  std::string authorization;
  std::string sign;
  std::string token;
};

struct HttpReply {
  int status = 0;
  std::string body;
  std::string contentType = "application/octet-stream";
};

/// HTTP on the loopback interface, one request a connection. Stops at once when destroyed, whoever is connected.
class HttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;
  static constexpr const char* kHost = "127.0.0.1";

  HttpServer();
  ~HttpServer();

  /// Takes `port`, or a free one for 0. Returns the port taken, or nothing if it cannot be had.
  [[nodiscard]] std::optional<int> Bind(int port);

  /// Starts answering. `handler` is called from several threads.
  void Start(Handler handler);

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace sandbox
