#include "sandbox/Books.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "sandbox/Codec.h"
#include "sandbox/Refusal.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "sandbox.db";
/// SQLite opens a file by its whole path, its side files too, and gives up on one of 512 bytes or more.
constexpr std::size_t kLongestPath = 511 - std::string_view("-journal").size();
constexpr int kBusyTimeoutMs = 2000;
constexpr std::int64_t kFirstUserId = 100'000;
constexpr std::size_t kDrawDigits = 15;  // Sixty bits: they fit a signed integer and leave no bias worth the name.

constexpr const char* kSchema = R"(
  BEGIN;
  CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, registered INTEGER NOT NULL, luck INTEGER NOT NULL,
    token_digest TEXT, login_order INTEGER NOT NULL DEFAULT 0, inviter_code TEXT NOT NULL DEFAULT '');
  CREATE TABLE IF NOT EXISTS balances (
    player INTEGER, asset INTEGER, amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, asset)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS counts (
    player INTEGER, name TEXT, total INTEGER NOT NULL, day INTEGER NOT NULL, on_day INTEGER NOT NULL,
    PRIMARY KEY (player, name)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS doublings (
    player INTEGER, game TEXT, asset INTEGER NOT NULL, amount INTEGER NOT NULL, prize_id TEXT NOT NULL,
    PRIMARY KEY (player, game)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS withdrawals (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL, kind INTEGER NOT NULL, asset INTEGER NOT NULL,
    cents INTEGER NOT NULL CHECK (cents > 0), method TEXT NOT NULL, time INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS tickets (
    player INTEGER, raffle INTEGER, ends_at INTEGER, cents INTEGER NOT NULL, number INTEGER NOT NULL,
    lucky_number INTEGER NOT NULL, PRIMARY KEY (player, raffle, ends_at)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS sessions (
    device TEXT PRIMARY KEY, player INTEGER NOT NULL, token_digest TEXT NOT NULL UNIQUE) WITHOUT ROWID;
  COMMIT;
)";

template <class... Args>
SQLite::Statement Query(SQLite::Database& database, const char* sql, const Args&... args) {
  SQLite::Statement statement(database, sql);
  if constexpr (sizeof...(args) > 0) SQLite::bind(statement, args...);
  return statement;
}

/// The first column of the first row; 0 if there is no row.
template <class... Args>
std::int64_t Scalar(SQLite::Database& database, const char* sql, const Args&... args) {
  auto statement = Query(database, sql, args...);
  return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
}

std::optional<Player> PlayerIfAny(SQLite::Database& database, std::int64_t id, Moment now) {
  if (id == 0) return std::nullopt;
  return Player(database, id, now);
}

}  // namespace

std::string Player::UserId() const { return std::to_string(kFirstUserId + m_id); }

std::string Player::InviteCode() const { return "TT" + UserId(); }

Moment Player::Registered() const {
  return {Scalar(*m_database, "SELECT registered FROM players WHERE id = ?", m_id), m_now.utcOffset};
}

std::int64_t Player::Draw(const std::string& occasion, std::int64_t turn, std::int64_t bound) const {
  const std::int64_t luck = Scalar(*m_database, "SELECT luck FROM players WHERE id = ?", m_id);
  const std::string digest = Sha256(fmt::format("{}/{}/{}/{}", luck, m_id, occasion, turn));
  return std::stoll(digest.substr(0, kDrawDigits), nullptr, 16) % bound;
}

std::int64_t Player::Balance(Asset asset) const {
  return Scalar(*m_database, "SELECT amount FROM balances WHERE player = ? AND asset = ?", m_id,
                static_cast<int>(asset));
}

void Player::Credit(const Award& award) {
  Query(*m_database, "INSERT INTO balances VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET amount = amount + ?3", m_id,
        static_cast<int>(award.asset), award.amount)
      .exec();
}

void Player::Debit(const Award& price) {
  Require(Balance(price.asset) >= price.amount, Code::BalanceTooLow, "the balance is too low");
  Query(*m_database, "UPDATE balances SET amount = amount - ? WHERE player = ? AND asset = ?", price.amount, m_id,
        static_cast<int>(price.asset))
      .exec();
}

std::int64_t Player::Count(const std::string& name) const {
  return Scalar(*m_database, "SELECT total FROM counts WHERE player = ? AND name = ?", m_id, name);
}

// A count from a later day still stands, so that turning the clock back opens no new day.
std::int64_t Player::CountToday(const std::string& name) const {
  return Scalar(*m_database, "SELECT on_day FROM counts WHERE player = ? AND name = ? AND day >= ?", m_id, name,
                m_now.Day());
}

void Player::Add(const std::string& name) {
  Query(*m_database,
        "INSERT INTO counts VALUES (?1, ?2, 1, ?3, 1) ON CONFLICT DO UPDATE "
        "SET total = total + 1, on_day = iif(day >= ?3, on_day + 1, 1), day = max(day, ?3)",
        m_id, name, m_now.Day())
      .exec();
}

void Player::Set(const std::string& name, std::int64_t value) {
  Query(*m_database, "INSERT INTO counts VALUES (?1, ?2, ?3, 0, 0) ON CONFLICT DO UPDATE SET total = ?3", m_id, name,
        value)
      .exec();
}

void Player::OfferDoubling(const std::string& game, const Doubling& doubling) {
  Query(*m_database, "REPLACE INTO doublings VALUES (?, ?, ?, ?, ?)", m_id, game,
        static_cast<int>(doubling.award.asset), doubling.award.amount, doubling.prizeId)
      .exec();
}

std::optional<Doubling> Player::TakeDoubling(const std::string& game) {
  auto row = Query(*m_database, "DELETE FROM doublings WHERE player = ? AND game = ? RETURNING asset, amount, prize_id",
                   m_id, game);
  if (!row.executeStep()) return std::nullopt;
  return Doubling{{static_cast<Asset>(row.getColumn(0).getInt()), row.getColumn(1).getInt64()},
                  row.getColumn(2).getString()};
}

std::vector<Withdrawal> Player::Withdrawals() const { return Withdrawals(-1, -1); }

std::vector<Withdrawal> Player::Withdrawals(int kind, int asset) const {
  auto row =
      Query(*m_database,
            "SELECT id, kind, asset, cents, method, time FROM withdrawals WHERE player = ?1 AND (?2 < 0 OR kind = "
            "?2) AND (?3 < 0 OR asset = ?3) ORDER BY id DESC",
            m_id, kind, asset);
  std::vector<Withdrawal> withdrawals;
  while (row.executeStep()) {
    withdrawals.push_back({row.getColumn(0).getInt64(), row.getColumn(1).getInt(), row.getColumn(2).getInt(),
                           row.getColumn(3).getInt64(), row.getColumn(4).getString(), row.getColumn(5).getInt64()});
  }
  return withdrawals;
}

std::int64_t Player::CountWithdrawals(int kind, int asset, std::optional<std::int64_t> cents) const {
  return Scalar(
      *m_database,
      "SELECT COUNT(*) FROM withdrawals WHERE player = ?1 AND kind = ?2 AND asset = ?3 AND (?4 < 0 OR cents = "
      "?4)",
      m_id, kind, asset, cents.value_or(-1));
}

std::pair<std::int64_t, std::int64_t> Player::WithdrawalsMade() const {
  auto row = Query(*m_database, "SELECT COUNT(*), IFNULL(MAX(id), 0) FROM withdrawals WHERE player = ?", m_id);
  row.executeStep();
  return {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

void Player::Book(const Withdrawal& withdrawal) {
  Query(*m_database, "INSERT INTO withdrawals VALUES (NULL, ?, ?, ?, ?, ?, ?)", m_id, withdrawal.kind, withdrawal.asset,
        withdrawal.cents, withdrawal.method, withdrawal.time)
      .exec();
}

std::vector<Ticket> Player::Tickets() const {
  auto row = Query(
      *m_database,
      "SELECT raffle, ends_at, cents, number, lucky_number FROM tickets WHERE player = ? ORDER BY ends_at DESC, raffle",
      m_id);
  std::vector<Ticket> tickets;
  while (row.executeStep()) {
    tickets.push_back({row.getColumn(0).getInt(), row.getColumn(1).getInt64(), row.getColumn(2).getInt64(),
                       row.getColumn(3).getInt64(), row.getColumn(4).getInt64()});
  }
  return tickets;
}

void Player::Book(const Ticket& ticket) {
  Query(*m_database, "INSERT INTO tickets VALUES (?, ?, ?, ?, ?, ?)", m_id, ticket.raffle, ticket.endsAt, ticket.cents,
        ticket.number, ticket.luckyNumber)
      .exec();
}

std::string Player::InviterCode() const {
  auto row = Query(*m_database, "SELECT inviter_code FROM players WHERE id = ?", m_id);
  return row.executeStep() ? row.getColumn(0).getString() : "";
}

void Player::SetInviterCode(const std::string& code) {
  Query(*m_database, "UPDATE players SET inviter_code = ? WHERE id = ?", code, m_id).exec();
}

std::vector<Player> Player::Invited() const {
  auto row = Query(*m_database, "SELECT id FROM players WHERE inviter_code = ? ORDER BY id", InviteCode());
  std::vector<Player> invited;
  while (row.executeStep()) invited.emplace_back(*m_database, row.getColumn(0).getInt64(), m_now);
  return invited;
}

void Player::LogIn(const std::string& token, const std::string& device) {
  // A token kept from books that held one a player is given up at that player's next login.
  Query(*m_database,
        "UPDATE players SET token_digest = NULL, login_order = (SELECT max(login_order) + 1 FROM players) WHERE id = ?",
        m_id)
      .exec();
  Query(*m_database, "REPLACE INTO sessions VALUES (?, ?, ?)", device, m_id, Sha256(token)).exec();
}

namespace {

/// What SQLite says of a file that it cannot make sense of.
bool IsDamaged(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// Something in the file's place that SQLite could not open, though the folder may well be writable.
bool IsUnfit(const fs::path& path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  if (!fs::exists(status)) return false;
  return !fs::is_regular_file(status) || faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0;
}

/// A free name for `file` set aside: `.damaged`, else numbered.
std::string FreeNameAside(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.damaged{}", file, number);
  }
  return aside;
}

/// Renames the books and their log to a free name beside them, where they are kept but no longer read. SQLite opens
/// the pair as it stands under the new name.
void SetAside(const fs::path& path, const std::string& reason, const Warn& warn) {
  const std::string file = path.string();
  const std::string aside = FreeNameAside(file);
  fs::rename(path, aside);
  std::error_code missing;
  fs::rename(file + "-wal", aside + "-wal", missing);
  fs::remove(file + "-shm", missing);
  if (warn) {
    warn(fmt::format("sandbox: {} is damaged ({}) and is kept as {}; the books start afresh", file, reason, aside));
  }
}

/// SQLite keeps its log and the index of that log beside the books, and uses them only once it writes. A pipe there
/// would hold that write for ever, and a folder fail every request: either is set aside on its own, since it holds
/// nothing that can be read, while the books themselves are whole.
void SetAsideOddSideFiles(const fs::path& path, const Warn& warn) {
  for (const char* side : {"-wal", "-shm"}) {
    const std::string file = path.string() + side;
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (!fs::exists(status)) continue;
    if (fs::is_regular_file(status) && faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) == 0) continue;
    const std::string aside = FreeNameAside(file);
    fs::rename(file, aside);
    if (warn)
      warn(fmt::format("sandbox: {} is not a file that can be read and written and is kept as {}", file, aside));
  }
}

/// The first way that reads the books whole: as they stand with their log, or, where the folder refuses the index of
/// that log, the file alone.
std::unique_ptr<SQLite::Database> OpenToRead(const fs::path& path) {
  for (const std::string& name : {path.string(), "file:" + path.string() + "?immutable=1"}) {
    try {
      auto database = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
      if (database->execAndGet("PRAGMA quick_check(1)").getString() == "ok") return database;
    } catch (const SQLite::Exception&) {
      // The next way, or none.
    }
  }
  return nullptr;
}

}  // namespace

Books::Books(const std::string& dataDir, const Warn& warn, Access access) {
  if (dataDir.empty()) {
    Open(":memory:");
    return;
  }
  const auto path = fs::path(dataDir) / kFileName;
  // Books that could not be opened would be a new account at every start, where the rest of the game is kept.
  if (const std::size_t length = fs::absolute(path).string().size(); length > kLongestPath) {
    const std::size_t tail = std::string_view(kFileName).size() + 1;
    throw std::runtime_error(fmt::format(
        "The data folder '{}' has a path too long to keep the books in: {} bytes, where {} at most can be opened. "
        "Choose a folder with a shorter path",
        dataDir, length - tail, kLongestPath - tail));
  }
  std::string unwritable = "the folder cannot be written to";
  try {
    if (access == Access::ReadWrite) {
      fs::create_directories(dataDir);
      if (IsUnfit(path)) SetAside(path, "it is not a file that can be read and written", warn);
      SetAsideOddSideFiles(path, warn);
      try {
        Open(path.string());
        return;
      } catch (const SQLite::Exception& error) {
        if (!IsDamaged(error)) throw;
        m_database.reset();
        SetAside(path, error.what(), warn);
      }
      Open(path.string());
      return;
    }
  } catch (const std::exception& error) {
    m_database.reset();
    unwritable = error.what();
  }
  // A full or read-only disk: what is on it stays as it is, for a later run that can use it, and the player still
  // meets the account that it holds.
  Open(":memory:");
  std::error_code missing;
  const bool readable = fs::is_regular_file(path, missing) && faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
  if (const auto stored = readable ? OpenToRead(path) : nullptr) {
    SQLite::Backup(*m_database, *stored).executeStep();
    m_database->exec(kSchema);
    if (warn) {
      warn(
          fmt::format("sandbox: cannot write the books in {} ({}): they are read, and nothing of this run is "
                      "booked to the disk",
                      path.string(), unwritable));
    }
  } else if (warn) {
    warn(fmt::format("sandbox: cannot keep the books in {} ({}): they last only for this run", path.string(),
                     unwritable));
  }
}

bool Books::IsDiskFault(const std::exception& error) {
  const auto* fault = dynamic_cast<const SQLite::Exception*>(&error);
  if (!fault) return false;
  const int code = fault->getErrorCode() & 0xff;
  return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY;
}

void Books::Open(const std::string& file) {
  m_database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // Damage that SQLite meets only once it reads that page would otherwise fail a request in mid-play. The books are
  // small, so that the look costs little.
  if (const auto verdict = m_database->execAndGet("PRAGMA quick_check(1)").getString(); verdict != "ok") {
    throw SQLite::Exception(verdict, SQLITE_CORRUPT);
  }
  // The game's first frame waits for this, and empty tables are not worth a flush to the disk.
  m_database->exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
  m_database->exec(kSchema);
  m_database->exec("PRAGMA synchronous = NORMAL");
}

Books::~Books() = default;

void Books::Transact(const std::function<bool()>& work) {
  SQLite::Transaction transaction(*m_database, SQLite::TransactionBehavior::IMMEDIATE);
  if (work()) transaction.commit();
}

std::optional<Player> Books::PlayerOfDevice(const std::string& device, Moment now) {
  return PlayerIfAny(*m_database,
                     Scalar(*m_database,
                            "SELECT id FROM players WHERE device = ?1 UNION ALL SELECT player FROM sessions WHERE "
                            "device = ?1 LIMIT 1",
                            device),
                     now);
}

std::optional<Player> Books::PlayerOfToken(const std::string& token, Moment now) {
  return PlayerIfAny(
      *m_database,
      Scalar(*m_database,
             "SELECT player FROM sessions WHERE token_digest = ?1 UNION ALL SELECT id FROM players WHERE "
             "token_digest = ?1 LIMIT 1",
             Sha256(token)),
      now);
}

std::optional<Player> Books::LatestPlayer(Moment now) {
  return PlayerIfAny(*m_database, Scalar(*m_database, "SELECT id FROM players ORDER BY login_order DESC LIMIT 1"), now);
}

Player Books::Register(const std::string& device, std::int64_t registered, std::uint64_t luck, Moment now) {
  Query(*m_database, "INSERT INTO players (device, registered, luck) VALUES (?, ?, ?)", device, registered,
        static_cast<std::int64_t>(luck))
      .exec();
  return {*m_database, m_database->getLastInsertRowid(), now};
}

int Books::LastPort() const {
  return static_cast<int>(Scalar(*m_database, "SELECT value FROM settings WHERE name = 'port'"));
}

void Books::SetLastPort(int port) {
  if (port != LastPort()) Query(*m_database, "REPLACE INTO settings VALUES ('port', ?)", port).exec();
}

}  // namespace sandbox
