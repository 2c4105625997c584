#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// Told something that an operator should know of, in a sentence.
using Warn = std::function<void(const std::string&)>;

struct Options {
  std::string dataDir;      ///< Where the books are kept; made if it is missing. In memory only if empty.
  std::string resourceDir;  ///< The baked `assets/Sandbox`: `default.json` and `pictures/`.
  std::string scenario;     ///< A JSON merge patch over `default.json`; may be empty.
  std::string appKey;       ///< Replaces the scenario's, unless empty.
  std::string appSecret;    ///< Replaces the scenario's, unless empty.
  int port = 0;             ///< 0 picks a free one.
  std::uint64_t seed = 0;   ///< Decides the luck of each new player.

  /// Unix seconds, called from the server's threads. The system's clock if empty.
  std::function<std::int64_t()> clock;
  int utcOffsetSeconds = 0;  ///< Days begin at midnight in this zone.
  /// Told of books that are damaged and set aside, or that cannot be kept on the disk; may be empty.
  Warn warn;
};

/// A withdrawal on the books. The receiving account is never kept.
struct Withdrawal {
  std::int64_t id = 0;
  int kind = 0;   ///< 0 from a balance (cash or coins), 2 three-day gift, 3 invites, 4 gift card, 5 new user.
  int asset = 0;  ///< 0 coins, 8 cash.
  std::int64_t cents = 0;
  std::string method;
  std::int64_t time = 0;
};

/// What the books say of one player.
struct Statement {
  std::int64_t coins = 0;
  std::int64_t cents = 0;
  std::int64_t props = 0;               ///< Props granted so far; the game keeps the stock.
  std::vector<Withdrawal> withdrawals;  ///< Newest first.
};

/// One request and its reply, deciphered. `body` may hold a receiving account: never log it.
struct Exchange {
  std::string method;
  std::string path;
  std::string body;  ///< The JSON of a POST or PUT, the `name=value` pairs of a GET.
  std::string reply;
  int code = 0;  ///< The reply's code; -1 if a hook left it without one.
};

/// Sees each exchange before its reply is sent, and may return another reply text. The books keep the request's effect
/// only if both replies have code 0. Runs on a server thread, while other requests wait.
using ReplyHook = std::function<std::optional<std::string>(const Exchange&)>;

/// Sees each picture that is asked for, by its path, and may return other bytes to serve in its place. Runs on a
/// server thread.
using PictureHook = std::function<std::optional<std::string>(std::string_view path)>;

/// A local reward server on the loopback interface, serving from construction to destruction. It pays nothing to
/// anyone. Every member may be called from any thread. See docs/sandbox.md.
class Sandbox {
 public:
  static constexpr std::size_t kJournalLength = 1000;

  /// Throws `std::runtime_error`, saying what is wrong, for a bad scenario or a port in use.
  explicit Sandbox(Options options);
  ~Sandbox();

  /// The address to give the client, such as "http://127.0.0.1:40123".
  [[nodiscard]] const std::string& Url() const;

  /// The books of the player who logged in last, in this run or an earlier one; empty before any login.
  [[nodiscard]] Statement Books() const;

  /// The latest exchanges, oldest first; only those to `path`, if one is given. Pictures are not listed.
  [[nodiscard]] std::vector<Exchange> Journal(std::string_view path = {}) const;
  void ClearJournal();

  /// Replaces the hook; an empty one removes it.
  void SetReplyHook(ReplyHook hook);
  /// The same for pictures.
  void SetPictureHook(PictureHook hook);

  /// A hook that refuses the requests to `path` whose body contains `bodyPart`.
  [[nodiscard]] static ReplyHook Refusing(std::string path, std::string bodyPart = {}, int code = 1,
                                          std::string message = "refused");

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace sandbox
