#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Award.h"
#include "sandbox/Moment.h"
#include "sandbox/Sandbox.h"

namespace SQLite {
class Database;
}

namespace sandbox {

/// A prize that may still be doubled.
struct Doubling {
  Award award;
  std::string prizeId;
};

/// A raffle ticket. The winning number is drawn with it, and shown once `endsAt` has come.
struct Ticket {
  int raffle = 0;
  std::int64_t endsAt = 0;
  std::int64_t cents = 0;
  std::int64_t number = 0;
  std::int64_t luckyNumber = 0;
};

/// One player's pages of the books, as of one moment. Every change is written through.
class Player {
 public:
  Player(SQLite::Database& database, std::int64_t id, Moment now) : m_database(&database), m_id(id), m_now(now) {}

  [[nodiscard]] std::string UserId() const;
  [[nodiscard]] std::string InviteCode() const;
  [[nodiscard]] Moment Registered() const;

  /// A number below `bound` that depends only on this player's luck and the occasion. So a prize can be shown before
  /// it is won, and a seeded run repeats whatever the order in which requests arrive.
  [[nodiscard]] std::int64_t Draw(const std::string& occasion, std::int64_t turn, std::int64_t bound) const;

  [[nodiscard]] std::int64_t Balance(Asset asset) const;
  void Credit(const Award& award);
  /// Refuses an overdraft.
  void Debit(const Award& price);

  /// Named counts, 0 until first set. `Add` counts for good and for the day.
  [[nodiscard]] std::int64_t Count(const std::string& name) const;
  [[nodiscard]] std::int64_t CountToday(const std::string& name) const;
  void Add(const std::string& name);
  void Set(const std::string& name, std::int64_t value);

  void OfferDoubling(const std::string& game, const Doubling& doubling);
  /// Removes the game's offer and returns it.
  std::optional<Doubling> TakeDoubling(const std::string& game);

  /// Newest first; only those of one kind and asset where given.
  [[nodiscard]] std::vector<Withdrawal> Withdrawals() const;
  [[nodiscard]] std::vector<Withdrawal> Withdrawals(int kind, int asset) const;
  /// Of one kind and asset, and of one amount where given.
  [[nodiscard]] std::int64_t CountWithdrawals(int kind, int asset, std::optional<std::int64_t> cents = {}) const;
  /// Tells one state of the player's withdrawals from another, since they are only ever added: their number and the
  /// newest one's id.
  [[nodiscard]] std::pair<std::int64_t, std::int64_t> WithdrawalsMade() const;
  void Book(const Withdrawal& withdrawal);

  /// Latest draw first.
  [[nodiscard]] std::vector<Ticket> Tickets() const;
  void Book(const Ticket& ticket);

  [[nodiscard]] std::string InviterCode() const;
  void SetInviterCode(const std::string& code);
  [[nodiscard]] std::vector<Player> Invited() const;

  /// Makes `token` the one that stands for this player on `device`; the player's other devices keep theirs. Only its
  /// digest is kept.
  void LogIn(const std::string& token, const std::string& device);

 private:
  SQLite::Database* m_database;
  std::int64_t m_id;
  Moment m_now;
};

/// The SQLite file that holds every player. Not thread-safe.
class Books {
 public:
  enum class Access { ReadWrite, ReadOnly };

  /// Opens or creates the file in `dataDir`, or keeps the books in memory when `dataDir` is empty. A damaged file is
  /// set aside and the books start afresh; a side file of SQLite's that is no regular file is set aside alone. Books
  /// that can be read but not written, on a full or read-only disk or by `access`, are read into memory and never
  /// written back. Each is told to `warn`, which may be empty. Throws `std::runtime_error` for a folder whose path is
  /// too long for the file to be opened, since books lost at every start would be a silent new account.
  Books(const std::string& dataDir, const Warn& warn, Access access = Access::ReadWrite);
  ~Books();

  /// Keeps what `work` wrote only if it returns true. Throws what the disk refused.
  void Transact(const std::function<bool()>& work);

  [[nodiscard]] std::optional<Player> PlayerOfDevice(const std::string& device, Moment now);
  [[nodiscard]] std::optional<Player> PlayerOfToken(const std::string& token, Moment now);
  [[nodiscard]] std::optional<Player> LatestPlayer(Moment now);
  Player Register(const std::string& device, std::int64_t registered, std::uint64_t luck, Moment now);

  /// Whether the books failed for a reason of the disk (full, failing, or taken away), not of the request.
  [[nodiscard]] static bool IsDiskFault(const std::exception& error);

  /// The free port that the last run picked; 0 if none did.
  [[nodiscard]] int LastPort() const;
  void SetLastPort(int port);

 private:
  void Open(const std::string& file);

  std::unique_ptr<SQLite::Database> m_database;
};

}  // namespace sandbox
