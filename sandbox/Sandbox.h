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

struct Exchange;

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
  /// Seconds that the zone in which days begin at midnight is ahead of UTC, asked at each request, so that a change of
  /// zone or of summer time is followed. UTC if empty.
  std::function<int()> utcOffset;
  /// Reads the books in `dataDir` but writes nothing there.
  bool readOnly = false;
  /// Told of books that are damaged and set aside, or that cannot be kept on the disk; may be empty.
  Warn warn;
  /// Told of a request whose effect the disk refused to keep, which is answered as a fault of the server; may be
  /// empty. Called from the server's threads.
  Warn error;
  /// Told of each reply as it is sent, with its HTTP status; may be empty. Called from the server's threads.
  std::function<void(const Exchange&, int status)> served;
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
  std::int64_t spends = 0;              ///< Purchases paid for with a balance, such as the shop's.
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

  /// Credits the latest player's coins by the server's own hand, as a refund or another device would; a negative amount
  /// is spent so.
  void GrantCoins(std::int64_t coins);
  /// Books `count` withdrawals like `each` for the latest player, dated `each.time` on, a second apart; for an account
  /// with a long history.
  void BookWithdrawals(const Withdrawal& each, int count);

  /// From now on, a device that the books do not know logs in to the account of the player who logged in last, as the
  /// same player's second phone would. Each device keeps a session of its own.
  void ShareAccount();

  /// From now on, the next `times` POSTs to `path` whose body contains `bodyPart` are booked and answered only
  /// `seconds` after they arrived, on the sandbox's clock, as by a slow server. Other requests go on meanwhile.
  void BookLate(std::string path, int seconds, std::string bodyPart = {}, int times = 1);

  /// A hook that refuses the requests to `path` whose body contains `bodyPart`.
  [[nodiscard]] static ReplyHook Refusing(std::string path, std::string bodyPart = {}, int code = 1,
                                          std::string message = "refused");
  /// A hook for the withdraw history: it lists only the `latest` records, as a server may; or, with a `code` other than
  /// 0, it is refused with that code.
  [[nodiscard]] static ReplyHook CappedHistory(std::size_t latest, int code = 0);

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace sandbox
