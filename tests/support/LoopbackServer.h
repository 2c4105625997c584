#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/OrderedMap.h"

namespace test {

/// A real HTTP server on loopback that answers as the test says and remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    /// The target is the path with its query, as sent.
    std::string method, target, body;
    engine::StringMap headers;
  };
  struct Response {
    int status = 200;
    std::string body, location;
    /// Says nothing until the server is destroyed.
    bool stall = false;
  };
  enum class Security { Plain, UntrustedCertificate };

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  [[nodiscard]] std::string Url(const std::string& path = {}) const;
  /// The answers to the next requests for `path`, in order; the last one stays. Other paths get a 404.
  void On(const std::string& path, std::vector<Response> responses);
  void Serve(const std::string& path, std::string body) { On(path, {{.body = std::move(body)}}); }
  [[nodiscard]] std::vector<Request> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace test
