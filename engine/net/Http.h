#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// What a request's `sink` made of a piece of its reply.
enum class HttpPiece {
  Taken,
  /// Offered again in a later frame.
  Full,
  /// Ends the transfer, as a reply too large.
  Refused,
};

struct HttpRequest {
  std::string method = "GET";
  /// http or https only.
  std::string url;
  /// Sent in this order. A request with a line break in one fails without being sent.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 10;
  /// A longer reply fails the transfer.
  std::size_t maxBytes = 32 << 20;
  /// Whether the server takes it twice without harm. Only such a request rides a kept connection, since a transport
  /// sends a request again on its own when a kept connection dies under it.
  bool resendable = false;
  /// Takes a successful reply's body piece by piece as it arrives, in place of `body`, so that a reply far longer than
  /// `maxBytes` is never held whole; the sink bounds what it keeps. Called in the frame.
  std::function<HttpPiece(std::string_view)> sink;
};

struct HttpResponse {
  [[nodiscard]] bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
  /// In words, for one that has not succeeded.
  [[nodiscard]] std::string Failure() const { return error.empty() ? "HTTP error " + std::to_string(status) : error; }

  /// Why the transfer failed; empty when a reply came, whatever its status.
  std::string error;
  int status = 0;
  std::string body;
  /// The request was not fit to be sent, so that sending it again cannot help.
  bool rejected = false;
  /// No reply came, but the request may have reached the server, which may have done what it asked.
  bool mayHaveArrived = false;
};

/// `Hold` is reachable, but keeps the replies back until the mode changes.
enum class NetMode { On, Off, Hold };

/// The HTTP client. It checks certificates, and no call but `Settle` waits for the network.
class Http {
 public:
  Http();
  ~Http();
  static Http& Inst();

  /// Answers exactly once, in a later frame, also when the transfer cannot start. A redirect to another origin is
  /// followed without the request's headers, and only by a request without a body; https never leads to http. The
  /// timeout runs on the runtime's real clock. `done` may take the reply's body, which nobody else reads.
  void Send(HttpRequest request, Callback<HttpResponse&> done);

  [[nodiscard]] bool IsReachable() const;
  void SetMode(NetMode mode);
  /// The reply to the next request sent is lost on its way: the request is answered as if the connection had died
  /// after the server acted on it.
  void LoseNextReply();

  /// Moves the transfers on and answers those that have finished; the frame loop calls it.
  void Poll();
  /// Blocks until the transfers under way have finished, so that the next `Poll` answers them. A transfer whose server
  /// has said nothing for a second after the request went out is taken to be held there, and not waited for again.
  void Settle();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
