#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <variant>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/core/server/Currency.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/Money.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK::Server {

using RawReply = Response<engine::JsonValue>;

/// What a request that moves money stands to change, so that the server's books can tell whether it was booked.
struct Stake {
  /// The `data` of a success that paid these rewards and left these balances; what the reply would have said.
  using Success =
      std::function<engine::JsonValue(const std::vector<Balances>& rewards, const std::vector<Balances>& balances)>;

  /// Adds a record of this amount and method to this history.
  struct Withdrawal {
    GetWithddrawRecordRes history;
    Money total;
    std::string method;
  };
  /// Takes `cost` from this currency.
  struct Spend {
    eCurrency currency = eCurrency::GOLD;
    Money cost;
  };
  /// Raises this currency by `gain`, a prize known before it is paid. Without a currency, any balance may move.
  struct Doubling {
    std::optional<eCurrency> currency;
    Money gain;
  };
  /// Any other round: it shows in whatever balance moved. Its prize where the server told it before the end went out
  /// (a box's next prize, a scratch card's, a level's gift); blank where the end draws it, from these slices where the
  /// round showed them (a wheel's, a spin's).
  struct Round {
    Balances prize;
    std::vector<Balances> slices;
  };
  using Kind = std::variant<Round, Spend, Doubling, Withdrawal>;

  Kind kind;
  Success success = [](const auto&, const auto&) { return engine::JsonValue(); };
  /// A prop bought, handed over by the props event when the books show the payment only after its window was told
  /// that it failed, in this run or the next. Zero for none.
  int propId = 0, propAmount = 0;
  /// Shown when the books show the payment after its window was told that it failed, unless `late` is there to hear.
  std::string bookedLate;
  /// The window that was told that its payment failed, told its success when the books show it booked after all, so
  /// that it goes where a success would have taken it. Its giver binds it to the window; never kept past this run.
  engine::Callback<const RawReply&> late;
};

/// What the books held before a payment went out, as far as the client knows.
struct Before {
  /// When it went out, on the server's clock, in Unix seconds; nothing before the first login.
  std::optional<std::int64_t> sentAt;
  /// The balances, as the server last gave them.
  std::map<eCurrency, Money> balances;
  /// Whether a withdrawal record with this id was on the books before it went out.
  std::function<bool(const std::string& id)> known = [](const std::string&) { return false; };
};

/// A payment in doubt, as the data folder keeps it.
struct KeptPayment;

/// What the books say of a payment.
enum class Verdict {
  Booked,
  /// Nothing on the books shows it, yet.
  Unseen,
  /// Its currency moved, but not as it would have: something else moved it too, or alone. Or its prize is one that no
  /// balance of the books carries, so that nothing moves whether it was booked or not.
  Unclear,
};

/// A record dated this much before the payment went out is not its record: the login's time is whole seconds, and
/// the server's clock is carried on from it by this device.
inline constexpr std::int64_t kRecordSlackSeconds = 2;

/// Whether `books` show the payment of `kind`, given what was known before it went out. The balances cannot tell a
/// spend or a prize from another movement of the same currency, nor a prize that no balance carries (a prop) from
/// none; such a case is `Unclear`, never `Unseen`.
[[nodiscard]] Verdict Judge(const Stake::Kind& kind, const Before& before, const WithdrawRecordData& books);

/// The one road for the requests that move money. One is in flight or in doubt at a time; others wait under the
/// loading overlay. A reply that is lost, cut, held or refused leaves its payment in doubt, on the disk, until the
/// withdraw history (which carries the balances) shows it booked, or shows it not booked once the server has had time
/// to book it. What was booked is answered as a success, and only what was not may be sent again.
class Ledger : public Singletion<Ledger> {
 public:
  using Post = std::function<void(engine::Callback<const RawReply&>)>;

  Ledger();

  /// Sends by `post`, which calls its callback with the reply, and answers `back` exactly once. `identity` tells this
  /// payment from others: the same one is not sent again while it is in doubt.
  void Send(std::string identity, Stake stake, Post post, engine::Callback<const RawReply&> back);
  /// A payment is in flight or in doubt, and holds the others.
  [[nodiscard]] bool Busy() const { return m_current.has_value(); }
  /// Notes the withdrawals that a history of this query shows, which are then no later payment's new record.
  void Note(const GetWithddrawRecordRes& query, const WithdrawRecordData& history);
  /// Payments whose outcome is unknown, this run's and those kept from an earlier one.
  [[nodiscard]] std::size_t InDoubt() const;
  /// Runs `act` once no payment is in flight or in doubt, with the balances as the books then have them: a window told
  /// that its payment failed asks again what it shows, since the books may show it booked after all.
  void WhenSettled(engine::Action act);

  /// The file that keeps the payments in doubt, in the data folder.
  static constexpr const char* kFile = "ledger.json";
  /// A history that holds at most one record, for the balances that come with any history: the new-user withdrawal's.
  static constexpr GetWithddrawRecordRes kBalancesQuery{.zichanleixing = static_cast<int>(eCurrencyType::CASH),
                                                        .tixianleixing = 5};

  /// Hands over the prop that a booked payment bought, with the payment's receipt, before the payment is struck off:
  /// after a kill between the two it comes again with the same receipt. Without it the props event carries it, and
  /// then only when the books show the payment after its caller was told that it failed.
  engine::Callback<const std::string&, int, int> handOver;

 private:
  enum class Phase {
    /// Gone out; its reply is awaited.
    Sending,
    /// Its reply was lost; the books are asked, and its caller still waits.
    InDoubt,
    /// Its caller was told that it failed; the books are still asked, and a late booking is handed over.
    Answered,
    /// The server cannot say; it is asked again after the next login.
    Parked,
  };
  struct Entry {
    std::string id, identity;
    Stake stake;
    Phase phase = Phase::Sending;
    /// What `Before` holds, less the known records, which are those learned before `learnedBefore`.
    std::optional<std::int64_t> sentAt;
    /// When it went out on the server's local clock, in this run: dated anew once the records tell the zone.
    std::optional<std::int64_t> sentLocal;
    std::map<eCurrency, Money> balances;
    std::uint64_t learnedBefore = 0;
    /// When it went out, on this run's real clock (later for one kept from an earlier run).
    double sentReal = 0;
    RawReply failure;
    /// Empty once answered.
    engine::Callback<const RawReply&> back;
    /// Since when the server has answered every check with something that cannot tell.
    std::optional<double> mute;
  };
  struct Held {
    std::string identity;
    Stake stake;
    Post post;
    engine::Callback<const RawReply&> back;
    /// When its caller was put under the overlay, on this run's real clock.
    double since = 0;
  };
  /// A withdrawal record that the books hold: when it was asked for, and in which order the client learned of it.
  struct Known {
    std::int64_t date = 0;
    std::uint64_t learned = 0;
  };
  /// A withdrawal booked by a reply that came, whose record has yet to be seen in a history.
  struct Claim {
    GetWithddrawRecordRes history;
    Money total;
    std::string method;
    /// On the server's clock: its record was made between the two.
    std::int64_t sentAt = 0, answeredAt = 0;
    std::uint64_t learnedBefore = 0;
    /// The same on the server's local clock, which with its record's date tells the server's zone.
    std::optional<std::int64_t> localSent, localAnswered;
  };

  void Start(Held held);
  /// Sends the current payment, now that the balances that it is judged against are in place.
  void Go(Post post, bool bookable);
  /// The current payment could not be kept on the disk, so it was not sent: its caller hears so, and nothing is owed.
  void Unsent();
  void OnReply(const std::string& id, const RawReply& reply, bool bookable);
  /// The seconds left of the overlay over a caller still waiting for its answer: the current payment's, or a held
  /// one's, whichever is longer. Zero when no caller waits.
  [[nodiscard]] double OverlayLeft() const;
  /// The overlay for those still waiting; down if none is.
  void ShowOverlay() const;
  /// Answers the current payment's caller with its failure, where it still waits; the check goes on.
  void GiveBack(const std::string& id);
  /// Answers the held payments whose overlay has run out: they never went out, and the player has the window again.
  void ReleaseHeld();
  /// Reads the history of `query` whole, however long, as it arrives and where the frame does not wait: its newest
  /// records in full, and the balances.
  static void AskBooks(const GetWithddrawRecordRes& query, engine::Callback<const WithdrawRecordResponse&> back);
  void Check();
  void OnChecked(const WithdrawRecordResponse& books);
  void Settle(bool booked, const WithdrawRecordData& history);
  /// The goods of a booked payment, which paid `prize` if the ledger knows it; `late` when its caller was told that it
  /// failed, `heard` when a window hears its success.
  void HandOver(const Entry& entry, const std::optional<Balances>& prize, bool late, bool heard);
  void Park();
  /// The current payment is done with; those waiting for that hear of it, and the next one goes.
  void Next();
  void AfterLogin();
  [[nodiscard]] Before BeforeOf(const Entry& entry) const;
  /// Learns the records of a history of `query`, first giving each earlier withdrawal its own.
  void Learn(const GetWithddrawRecordRes& query, const std::vector<WithdrawRecordItemData>& records);
  void Know(const WithdrawRecordItemData& record, std::uint64_t learned);
  /// The server's clock in Unix seconds, once a login has told it.
  [[nodiscard]] std::optional<std::int64_t> ServerSeconds() const;
  /// The same in the server's zone at the login.
  [[nodiscard]] std::optional<std::int64_t> LocalSeconds() const;
  /// A record of the player's own withdrawal told the server's zone.
  void LearnZone(std::int64_t zone);

  [[nodiscard]] static KeptPayment KeptOf(const Entry& entry);
  /// Nothing for one that this game did not write.
  [[nodiscard]] static std::optional<Entry> EntryOf(const KeptPayment& kept);
  void Load();
  /// Without `flush` the file is whole after a kill, though not after a power cut. False when it is not on the disk.
  bool Store(bool flush = true) const;

  std::optional<Entry> m_current;
  std::deque<Held> m_held;
  /// In doubt and kept on the disk from an earlier run, to be asked after the login.
  std::vector<Entry> m_unsettled;
  /// In doubt, and kept on the disk, but no longer holding others: the server could not say. Asked in the next run.
  std::vector<Entry> m_parked;
  /// The withdrawals on the books that the client has seen, the newest of them when there are many.
  std::map<std::string, Known> m_known;
  std::uint64_t m_learned = 1;
  std::vector<Claim> m_claims;
  /// The server's zone, in seconds ahead of UTC: as the records told it, or until they do as the device's clock
  /// guesses.
  std::optional<std::int64_t> m_zone;
  bool m_zoneLearned = false;
  std::vector<engine::Action> m_whenSettled;
  bool m_loggedIn = false;
  bool m_checking = false;
};

}  // namespace Quobin::SDK::Server
