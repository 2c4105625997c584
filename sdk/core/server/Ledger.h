#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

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

  /// A withdrawal adds a record of this amount and method to this history.
  std::optional<GetWithddrawRecordRes> history;
  Money total;
  std::string method;
  /// A spend takes `cost` from this currency. Anything else is a round, which shows in the balances.
  std::optional<eCurrency> spent;
  Money cost;
  /// A round whose prize is known before it is paid (a doubling) raises this currency by exactly `gain`; any other
  /// movement is the server's own. Without it a round is told by any balance that moved.
  std::optional<eCurrency> gained;
  Money gain;
  Success success = [](const auto&, const auto&) { return engine::JsonValue(); };
  /// A prop bought, handed over by the props event when the books show the payment only after its window was told
  /// that it failed, in this run or the next. Zero for none.
  int propId = 0, propAmount = 0;
  /// Shown when the books show the payment after its window was told that it failed.
  std::string bookedLate;
};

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
  /// Notes the withdrawals that a history shows, which are then no payment's new record.
  void Note(const WithdrawRecordData& history);
  /// Payments whose outcome is unknown, this run's and those kept from an earlier one.
  [[nodiscard]] std::size_t InDoubt() const;
  /// Runs `act` once no payment is in flight or in doubt, with the balances as the books then have them: a window told
  /// that its payment failed asks again what it shows, since the books may show it booked after all.
  void WhenSettled(engine::Action act);

  /// The file that keeps the payments in doubt, in the data folder.
  static constexpr const char* kFile = "ledger.json";

  /// Hands over the prop that a booked payment bought, with the payment's receipt, before the payment is struck off:
  /// after a kill between the two it comes again with the same receipt. Without it the props event carries it, and
  /// then only when the books show the payment after its caller was told that it failed.
  engine::Callback<const std::string&, int, int> handOver;

 private:
  struct Entry {
    std::string id, identity;
    Stake stake;
    std::map<eCurrency, Money> balances;
    /// The date of the newest withdrawal on the books when it went out, in Unix seconds; and when it went out, on this
    /// run's real clock (later for one kept from an earlier run).
    std::int64_t newestBefore = 0;
    double sentReal = 0;
    std::int64_t sentDeviceMs = 0;
    RawReply failure;
    /// Empty once answered: a check that outlasts the overlay lets the caller go on, and books what it finds later.
    engine::Callback<const RawReply&> back;
    bool inDoubt = false;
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

  void Start(Held held);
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
  void Check();
  void OnChecked(const RawReply& raw);
  void Settle(bool booked, const WithdrawRecordData& history);
  /// The goods of a booked payment; `late` when its caller was told that it failed.
  void HandOver(const Entry& entry, bool late);
  void Park();
  /// The current payment is done with; those waiting for that hear of it, and the next one goes.
  void Next();
  void AfterLogin();
  [[nodiscard]] bool Booked(const Entry& entry, const WithdrawRecordData& history);
  /// Notes a withdrawal that the books hold.
  void Know(const WithdrawRecordItemData& record);

  void Load();
  /// Without `flush` the file is whole after a kill, though not after a power cut. False when it is not on the disk.
  bool Store(bool flush = true) const;

  std::optional<Entry> m_current;
  std::deque<Held> m_held;
  /// In doubt and kept on the disk from an earlier run, to be asked after the login.
  std::vector<Entry> m_unsettled;
  /// In doubt, and kept on the disk, but no longer holding others: the server could not say. Asked in the next run.
  std::vector<Entry> m_parked;
  /// The ids of withdrawals that were on the books before a payment in doubt was sent, or that a payment claimed.
  std::set<std::string> m_known;
  /// The date of the newest of them, in Unix seconds.
  std::int64_t m_newest = 0;
  std::vector<engine::Action> m_whenSettled;
  bool m_loggedIn = false;
  bool m_checking = false;
};

}  // namespace Quobin::SDK::Server
