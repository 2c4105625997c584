#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

/// A network between the client and its server that fails as real ones do. It is reached under an address that the
/// client treats as remote, keeps the client's connections open, and passes each request on to the server.
class FaultyNetwork {
 public:
  enum class Fault {
    None,
    /// The server acts on the request, and its reply is lost.
    LoseReply,
    /// A connection that has carried a request before is closed once the next one has been read, as a server closes
    /// an idle connection just as the client reuses it. The server never sees the request.
    CloseKept,
    /// The server acts on the request, and its reply is held until the client gives up.
    Hold,
    /// A 307 to the same path at another origin, where nothing is served.
    Redirect,
    /// The request is read, and its connection closed without a word: the server never sees it.
    Drop,
    /// The request is read and never passed on, and its connection stays open and silent until the client gives up:
    /// kept from the server for good, as by a server that accepts and never answers.
    Withhold,
  };
  /// A request as it arrived.
  struct Passage {
    std::string method, path, rid;
    /// It came on a connection that had carried an earlier request.
    bool kept = false;
    Fault fault = Fault::None;
    bool hadBody = false;
  };

  FaultyNetwork();
  ~FaultyNetwork();
  FaultyNetwork(const FaultyNetwork&) = delete;
  FaultyNetwork& operator=(const FaultyNetwork&) = delete;

  [[nodiscard]] std::string Url() const;
  /// Where the requests go on to, such as "http://127.0.0.1:40123".
  void ForwardTo(const std::string& url);
  /// The next `times` requests of this method whose path begins so meet `fault`.
  void Arm(Fault fault, std::string path, std::string method = "POST", int times = 1);
  /// From now on, every request that comes on a kept connection meets `CloseKept`.
  void CloseEveryKeptConnection(bool close);
  void Disarm();

  /// Every request that reached the network, oldest first.
  [[nodiscard]] std::vector<Passage> Passages() const;
  /// The requests that reached the origin that the redirects point to.
  [[nodiscard]] std::vector<Passage> Redirected() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace test
