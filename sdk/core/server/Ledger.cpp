#include "sdk/core/server/Ledger.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/NewestRecords.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/ServerClock.h"

namespace Quobin::SDK::Server {

using namespace engine;

namespace {

constexpr const char* kHistory = "/zhanghu/qiafan";
constexpr double kRetrySeconds = 2, kLaterRetrySeconds = 5, kLongestRetrySeconds = 30;
/// A slow server may book well after the client has given up on its reply; only then is "not booked" believed.
constexpr double kBookingSeconds = 60;
/// A server that answers every check with what cannot tell holds the others no longer than this.
constexpr double kMuteSeconds = 30;
/// The loading overlay's own countdown; the player gets the window back when it ends.
constexpr int kOverlaySeconds = 10;
/// The withdrawal records kept: enough to tell any recent history, the newest first.
/// How long a check may take, once the overlay's time is over, before the window is the player's again.
constexpr double kQuickCheckSeconds = .5;
constexpr const char* kCannotSave = "The game cannot save on this device just now, so nothing was paid";
constexpr float kCannotSaveSeconds = 3;
constexpr std::size_t kKnownIds = NewestRecords::kKept;
/// Earlier withdrawals still looking for their records, and payments kept in doubt. A file that holds more was not
/// written by this game.
constexpr std::size_t kMostClaims = 32, kMostKept = 64;
/// No shop sells more of a prop at once.
constexpr int kMostProps = 999;
/// No wheel or spin has more slices.
constexpr std::size_t kMostSlices = 32;
/// Zones are whole quarter hours, from twelve hours behind UTC to fourteen ahead.
constexpr std::int64_t kZoneStepSeconds = 15 * 60, kFarthestZoneSeconds = 14 * 3600;
constexpr eCurrency kHeld[] = {eCurrency::GOLD, eCurrency::USD, eCurrency::GOLD_CASH, eCurrency::CNY,
                               eCurrency::LUCKY_SLOT};
/// The kinds of stake as the disk names them, in the order of `Stake::Kind`.
constexpr std::string_view kKindNames[] = {"round", "spend", "doubling", "withdrawal"};
static_assert(std::size(kKindNames) == std::variant_size_v<Stake::Kind>);

using Login::LoginUserInfo;

template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};

struct KeptRecord {
  std::string id;
  std::int64_t date = 0, learned = 0;
  ENGINE_RECORD(id, date, learned)
};

struct KeptClaim {
  GetWithddrawRecordRes history;
  std::int64_t total = 0;
  std::string method;
  std::int64_t sentAt = 0, answeredAt = 0, learnedBefore = 0;
  std::optional<std::int64_t> localSent, localAnswered;
  ENGINE_RECORD(history, total, method, sentAt, answeredAt, learnedBefore, localSent, localAnswered)
};

std::map<eCurrency, Money> HeldBalances() {
  std::map<eCurrency, Money> balances;
  for (const eCurrency currency : kHeld) balances[currency] = LoginUserInfo::GetAccount(currency);
  return balances;
}

std::map<eCurrency, Money> BalancesOf(const std::vector<UserAccount>& accounts) {
  std::map<eCurrency, Money> balances;
  for (const UserAccount& account : accounts) {
    balances[LoginUserInfo::CurrencyOf(account)] = Money::OrZero(account.total);
  }
  return balances;
}

Balances ToBalances(const UserAccount& account, Money total) {
  return {.zichanleixing = account.zichanleixing, .currency = account.currency, .total = total.Text()};
}

RawReply Failure(int code, std::string msg) {
  RawReply reply;
  reply.code = code;
  reply.msg = std::move(msg);
  return reply;
}

void ShowLoading(bool show, int seconds = 0) {
  Guarded([&] {
    SDKBus::Send(SDKBus::ShowLoading{.show = show, .seconds = show ? std::optional(seconds) : std::nullopt});
  });
}

/// The first ten digits of the wire's time are Unix seconds.
std::optional<std::int64_t> RecordSeconds(const std::string& time) {
  std::int64_t seconds = 0;
  const std::string_view digits = std::string_view(time).substr(0, 10);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return seconds;
}

bool SameQuery(const GetWithddrawRecordRes& a, const GetWithddrawRecordRes& b) {
  return a.zichanleixing == b.zichanleixing && a.tixianleixing == b.tixianleixing;
}

bool OfWithdrawal(const WithdrawRecordItemData& record, Money total, const std::string& method) {
  return record.zhifufangshi == method && Money::Of(record.total) == total;
}

const Stake::Withdrawal* WithdrawalOf(const Stake& stake) { return std::get_if<Stake::Withdrawal>(&stake.kind); }

/// What the payment pays, where that was known before it went out and the balances may not show it: a round's prize
/// that the server told, or a prop's doubling.
std::optional<Balances> KnownPrize(const Stake& stake) {
  if (const auto* round = std::get_if<Stake::Round>(&stake.kind); round && round->prize.Exists()) return round->prize;
  const auto* doubling = std::get_if<Stake::Doubling>(&stake.kind);
  if (!doubling || doubling->currency != eCurrency::LUCKY_SLOT) return std::nullopt;
  return Balances{.zichanleixing = static_cast<int>(eCurrencyType::Prop),
                  .currency = std::string(EnumName(eCurrency::LUCKY_SLOT)),
                  .total = doubling->gain.Text()};
}

/// Whether the balances that the books list move by this prize; a prop's or a gift card's is none of them.
bool Carried(const Balances& prize, const std::vector<UserAccount>& accounts) {
  return std::ranges::any_of(accounts, [&](const UserAccount& account) { return account.currency == prize.currency; });
}

/// The one prize among a wheel's or a spin's slices that no balance carries; none where there are none or several.
std::optional<Balances> UnseeableSlice(const Stake::Round& round, const std::vector<UserAccount>& accounts) {
  std::optional<Balances> found;
  for (const Balances& slice : round.slices) {
    if (!slice.Exists() || Carried(slice, accounts)) continue;
    if (found && (found->currency != slice.currency || found->total != slice.total)) return std::nullopt;
    found = slice;
  }
  return found;
}

std::string Path() { return Files::InDataFolder(Ledger::kFile); }

std::int64_t QuarterHours(double seconds) { return std::llround(seconds / kZoneStepSeconds) * kZoneStepSeconds; }

/// The zone that puts a record of this date within the journey of a withdrawal timed on the server's local clock, if
/// one does: the server dates its records in Unix seconds.
std::optional<std::int64_t> ZoneBetween(std::int64_t sent, std::int64_t answered, std::int64_t date) {
  const std::int64_t zone =
      QuarterHours(static_cast<double>(sent - date) / 2 + static_cast<double>(answered - date) / 2);
  const std::int64_t local = date + zone;
  if (std::abs(zone) > kFarthestZoneSeconds || local < sent - kRecordSlackSeconds ||
      local > answered + kRecordSlackSeconds) {
    return std::nullopt;
  }
  return zone;
}

}  // namespace

namespace {

/// A record of its own: none that was on the books before it went out, nor one dated before it.
Verdict JudgeWithdrawal(const Stake::Withdrawal& withdrawal, const Before& before,
                        const std::vector<WithdrawRecordItemData>& records) {
  if (!before.sentAt) return Verdict::Unseen;
  const bool found = std::ranges::any_of(records, [&](const WithdrawRecordItemData& record) {
    const auto date = RecordSeconds(record.tixianshijian);
    return OfWithdrawal(record, withdrawal.total, withdrawal.method) && !before.known(record.id) && date &&
           *date >= *before.sentAt - kRecordSlackSeconds;
  });
  return found ? Verdict::Booked : Verdict::Unseen;
}

}  // namespace

Verdict Judge(const Stake::Kind& kind, const Before& before, const WithdrawRecordData& books) {
  const std::map<eCurrency, Money> after = BalancesOf(books.zhanghuyue);
  const auto was = [&](eCurrency currency) {
    const auto found = before.balances.find(currency);
    return found == before.balances.end() ? Money() : found->second;
  };
  const auto anyMoved = [&] {
    const bool moved = std::ranges::any_of(after, [&](const auto& pair) { return pair.second != was(pair.first); });
    return moved ? Verdict::Booked : Verdict::Unseen;
  };
  // By exactly `expected` if it was booked; by nothing if not; by anything else if something else moved it.
  const auto movedBy = [&](eCurrency currency, Money expected) {
    const auto found = after.find(currency);
    if (found == after.end()) return Verdict::Unseen;
    const Money change = found->second - was(currency);
    return change == expected ? Verdict::Booked : change == Money() ? Verdict::Unseen : Verdict::Unclear;
  };
  return std::visit(
      Overloaded{
          [&](const Stake::Withdrawal& withdrawal) { return JudgeWithdrawal(withdrawal, before, books.list); },
          [&](const Stake::Spend& spend) { return movedBy(spend.currency, -spend.cost); },
          [&](const Stake::Doubling& doubling) {
            // Props are no balance of the books: a doubled prop cannot be told from none.
            if (doubling.currency == eCurrency::LUCKY_SLOT && !after.contains(eCurrency::LUCKY_SLOT)) {
              return Verdict::Unclear;
            }
            return doubling.currency ? movedBy(*doubling.currency, doubling.gain) : anyMoved();
          },
          [&](const Stake::Round& round) {
            // A prize that moves none of the balances leaves the books as they were, won or not: the player who may
            // have won it gets it.
            const Verdict moved = anyMoved();
            const bool unseeable = round.prize.Exists() ? !Carried(round.prize, books.zhanghuyue)
                                                        : UnseeableSlice(round, books.zhanghuyue).has_value();
            return moved == Verdict::Unseen && unseeable ? Verdict::Unclear : moved;
          },
      },
      kind);
}

/// A payment in doubt as the disk keeps it: what its evidence needs, and never its receiving account.
struct KeptPayment {
  std::string id, identity, kind;
  std::optional<GetWithddrawRecordRes> history;
  std::string method, currency;
  /// In cents: the withdrawal's total, the spend's cost or the doubling's gain.
  std::int64_t amount = 0;
  int propId = 0, propAmount = 0;
  std::string bookedLate;
  std::map<std::string, std::int64_t> balances;
  std::optional<std::int64_t> sentAt;
  std::int64_t learnedBefore = 0;
  /// A round's prize known before it went out, or the slices that it draws from.
  std::optional<Balances> prize;
  std::vector<Balances> slices;
  ENGINE_RECORD(id, identity, kind, history, method, currency, amount, propId, propAmount, bookedLate, balances, sentAt,
                learnedBefore, prize, slices)
};

namespace {

struct KeptLedger {
  std::vector<KeptPayment> payments;
  std::vector<KeptRecord> records;
  std::vector<KeptClaim> claims;
  std::int64_t learned = 0;
  /// The server's zone, as the records of the player's own withdrawals told it.
  std::optional<std::int64_t> zone;
  ENGINE_RECORD(payments, records, claims, learned, zone)
};

}  // namespace

Ledger::Ledger() {
  Load();
  SDKBus::Listen<SDKBus::ServerTime>(WhileAlive([this] {
    m_loggedIn = true;
    // The login tells the server's time in its own zone; the records are dated in Unix seconds. Until a record has
    // told the zone, the device's clock guesses it, which the player may have set anyhow.
    const auto now = ServerClock::Inst().Now();
    if (now && !m_zoneLearned) m_zone = QuarterHours(static_cast<double>(now->ms - Clock::Inst().UtcNowMs()) / 1000);
    // Once the login's balances are in place.
    AfterRealTime(0, WhileAlive(&Ledger::AfterLogin));
  }));
}

std::optional<std::int64_t> Ledger::LocalSeconds() const {
  const auto now = ServerClock::Inst().Now();
  if (!now) return std::nullopt;
  // The zone was the login's; a change of summer time since moved the server's clock, not the records' dates.
  return (now->ms - ServerClock::Inst().ShiftSinceLogin()) / 1000;
}

std::optional<std::int64_t> Ledger::ServerSeconds() const {
  const auto local = LocalSeconds();
  if (!local || !m_zone) return std::nullopt;
  return *local - *m_zone;
}

void Ledger::LearnZone(std::int64_t zone) {
  if (m_zoneLearned && m_zone == zone) return;
  Log::Info("The records tell the server's zone: {} s ahead of UTC", zone);
  m_zone = zone;
  m_zoneLearned = true;
  // The payment on its way was dated by the guess.
  if (m_current && m_current->sentLocal) m_current->sentAt = *m_current->sentLocal - zone;
  Store();
}

std::size_t Ledger::InDoubt() const {
  return m_unsettled.size() + m_parked.size() + (m_current && m_current->phase != Phase::Sending ? 1 : 0);
}

void Ledger::WhenSettled(Action act) {
  if (!Busy()) return act();
  m_whenSettled.push_back(std::move(act));
}

void Ledger::Note(const GetWithddrawRecordRes& query, const WithdrawRecordData& history) {
  const std::size_t before = m_known.size(), claims = m_claims.size();
  Learn(query, history.list);
  if (m_known.size() != before || m_claims.size() != claims) Store();
}

void Ledger::Learn(const GetWithddrawRecordRes& query, const std::vector<WithdrawRecordItemData>& records) {
  // Each earlier withdrawal takes the oldest record made while it was on its way, as known before any later one went
  // out.
  std::optional<std::int64_t> told;
  std::erase_if(m_claims, [&](const Claim& claim) {
    if (!SameQuery(claim.history, query)) return false;
    // The zone that the record was found by, whether the one in use; then how old it is.
    const WithdrawRecordItemData* best = nullptr;
    std::tuple<bool, std::int64_t> bestRank;
    std::optional<std::int64_t> bestZone;
    for (const WithdrawRecordItemData& record : records) {
      const auto date = RecordSeconds(record.tixianshijian);
      if (!OfWithdrawal(record, claim.total, claim.method) || m_known.contains(record.id) || !date) continue;
      // Timed on the server's local clock, the record tells the zone, whatever the device guessed. A claim kept by an
      // older version was timed in Unix seconds.
      const bool inUnix = !claim.localSent || !claim.localAnswered;
      const auto zone = inUnix ? std::nullopt : ZoneBetween(*claim.localSent, *claim.localAnswered, *date);
      const bool fits =
          inUnix ? *date >= claim.sentAt - kRecordSlackSeconds && *date <= claim.answeredAt + kRecordSlackSeconds
                 : zone.has_value();
      const std::tuple rank{zone && zone != m_zone, *date};
      if (!fits || (best && rank >= bestRank)) continue;
      best = &record;
      bestRank = rank;
      bestZone = zone;
    }
    if (best) Know(*best, claim.learnedBefore);
    if (bestZone) told = bestZone;
    return best != nullptr;
  });
  if (told) LearnZone(*told);
  for (const WithdrawRecordItemData& record : records) Know(record, ++m_learned);
  if (m_known.size() <= kKnownIds) return;
  // The oldest go: a payment's own record is never older than the payment.
  std::vector<std::pair<std::int64_t, std::string>> dated;
  dated.reserve(m_known.size());
  for (const auto& [id, known] : m_known) dated.emplace_back(known.date, id);
  const auto cut = dated.begin() + static_cast<std::ptrdiff_t>(dated.size() - kKnownIds);
  std::ranges::nth_element(dated, cut);
  for (auto each = dated.begin(); each != cut; ++each) m_known.erase(each->second);
}

void Ledger::Know(const WithdrawRecordItemData& record, std::uint64_t learned) {
  m_known.try_emplace(record.id, Known{.date = RecordSeconds(record.tixianshijian).value_or(0), .learned = learned});
}

Before Ledger::BeforeOf(const Entry& entry) const {
  return {.sentAt = entry.sentAt,
          .balances = entry.balances,
          .known = [this, learnedBefore = entry.learnedBefore](const std::string& id) {
            const auto found = m_known.find(id);
            return found != m_known.end() && found->second.learned < learnedBefore;
          }};
}

void Ledger::Send(std::string identity, Stake stake, Post post, Callback<const RawReply&> back) {
  Held held{std::move(identity), std::move(stake), std::move(post), std::move(back)};
  if (Busy()) {
    Log::Info("A payment waits for the one before it");
    held.since = Clock::Inst().RealTime();
    m_held.push_back(std::move(held));
    ShowOverlay();
    AfterRealTime(kOverlaySeconds, WhileAlive(&Ledger::ReleaseHeld));
    return;
  }
  Start(std::move(held));
}

void Ledger::Start(Held held) {
  m_current = Entry{.id = GameUtils::ReplaceAll(GameUtils::getuuId(), "-", ""),
                    .identity = std::move(held.identity),
                    .stake = std::move(held.stake),
                    .balances = HeldBalances(),
                    .back = std::move(held.back)};
  // Without an access token the server books nothing, and could not be asked either.
  const bool bookable = !HttpProcess::token().empty();
  const bool byFigures = std::holds_alternative<Stake::Spend>(m_current->stake.kind) ||
                         std::holds_alternative<Stake::Doubling>(m_current->stake.kind);
  if (!bookable || !byFigures) return Go(std::move(held.post), bookable);
  // A spend or a prize is told by how far its currency moves, from the server's own figures: another device on the
  // account may have moved them since this one last heard.
  AskBooks(kBalancesQuery,
           WhileAlive([this, id = m_current->id, post = std::move(held.post)](const WithdrawRecordResponse& books) {
             if (!m_current || m_current->id != id) return;
             if (books.Succeeded()) {
               for (const auto& [currency, total] : BalancesOf(books.data.zhanghuyue)) {
                 m_current->balances[currency] = total;
               }
             }
             // Every reply to a query takes the overlay down.
             if (!m_held.empty()) ShowOverlay();
             Go(post, true);
           }));
}

void Ledger::Go(Post post, bool bookable) {
  Entry& entry = *m_current;
  entry.sentLocal = LocalSeconds();
  entry.sentAt = ServerSeconds();
  entry.sentReal = Clock::Inst().RealTime();
  entry.learnedBefore = ++m_learned;
  const std::string id = entry.id;
  // On the disk before it goes out, so that a kill in flight leaves it to be settled; what cannot be kept is not sent.
  if (bookable && !Store()) return Unsent();
  post(WhileAlive([this, id, bookable](const RawReply& reply) { OnReply(id, reply, bookable); }));
}

void Ledger::Unsent() {
  Log::Warning("A payment is not sent, since {} cannot be written", Path());
  Entry unsent = std::move(*std::exchange(m_current, std::nullopt));
  // What waits for room on the disk must not hold a payment that never went out.
  Store(/*flush=*/false);
  // Not within the caller's own call, as for a reply; the plain words after the window's own word on the failure,
  // which would cover them.
  AfterRealTime(0, WhileAlive([back = std::move(unsent.back)] {
                  Guarded([&] { back(Failure(MsgAckRoot::kNotKept, kCannotSave)); });
                  Guarded([] { GameToastView::Show(kCannotSave, kCannotSaveSeconds, GameToastView::kMiddle); });
                }));
  Next();
}

void Ledger::OnReply(const std::string& id, const RawReply& reply, bool bookable) {
  if (!m_current || m_current->id != id) return;
  if (!reply.unanswered || !bookable) {
    Entry done = std::move(*std::exchange(m_current, std::nullopt));
    // Its record is on the books now, and is no later withdrawal's.
    const Stake::Withdrawal* withdrawal = WithdrawalOf(done.stake);
    const auto answeredAt = ServerSeconds();
    if (reply.Succeeded() && withdrawal && done.sentAt && answeredAt) {
      if (m_claims.size() == kMostClaims) m_claims.erase(m_claims.begin());
      m_claims.push_back({withdrawal->history, withdrawal->total, withdrawal->method, *done.sentAt, *answeredAt,
                          done.learnedBefore, done.sentLocal, LocalSeconds()});
    }
    // Struck off only once what was paid for is kept: a kill between the two hands it over again after the restart,
    // under the same receipt, where the other order would lose it.
    if (reply.Succeeded()) HandOver(done, std::nullopt, false, true);
    Guarded([&] { done.back(reply); });
    if (bookable) Store(/*flush=*/false);
    return Next();
  }
  Log::Warning("The reply to a payment was lost; asking the server what it booked");
  m_current->phase = Phase::InDoubt;
  m_current->failure = reply;
  // A reply that timed out has used the overlay's time: a server that answers the check at once still tells the
  // window, and a silent one leaves it the player's again.
  const bool overlayOver = Clock::Inst().RealTime() - m_current->sentReal >= kOverlaySeconds - kRetrySeconds;
  Check();
  if (overlayOver) AfterRealTime(kQuickCheckSeconds, WhileAlive([this, id] { GiveBack(id); }));
}

double Ledger::OverlayLeft() const {
  const double now = Clock::Inst().RealTime();
  double left = 0;
  if (m_current && m_current->back) left = kOverlaySeconds - (now - m_current->sentReal);
  for (const Held& held : m_held) left = std::max(left, kOverlaySeconds - (now - held.since));
  return left;
}

void Ledger::ShowOverlay() const {
  const bool waiting = (m_current && m_current->back) || !m_held.empty();
  ShowLoading(waiting, std::max(1, static_cast<int>(std::ceil(OverlayLeft()))));
}

void Ledger::GiveBack(const std::string& id) {
  if (!m_current || m_current->id != id || !m_current->back) return;
  Log::Info("The server has not answered within the overlay's time; the window is the player's while it is asked");
  const auto back = std::exchange(m_current->back, {});
  m_current->phase = Phase::Answered;
  const RawReply failure = m_current->failure;
  ShowOverlay();
  Guarded([&] { back(failure); });
}

void Ledger::ReleaseHeld() {
  // The timer and the frames' clock may part by a frame.
  constexpr double kSlack = .05;
  const double now = Clock::Inst().RealTime();
  std::vector<Held> released;
  for (auto held = m_held.begin(); held != m_held.end();) {
    if (now - held->since < kOverlaySeconds - kSlack) {
      ++held;
      continue;
    }
    released.push_back(std::move(*held));
    held = m_held.erase(held);
  }
  if (released.empty()) return;
  Log::Info("A payment waited out its overlay behind one that is not settled, and was not sent");
  ShowOverlay();
  for (Held& held : released) {
    Guarded([&] { held.back(Failure(MsgAckRoot::kNoReply, "An earlier payment is not settled yet")); });
  }
}

void Ledger::Check() {
  if (!m_current || m_checking) return;
  // Every reply to a query takes the overlay down, so each check puts it up again for the time that is left.
  if (m_current->back || !m_held.empty()) ShowOverlay();
  m_checking = true;
  const Stake::Withdrawal* withdrawal = WithdrawalOf(m_current->stake);
  // However long the history, its newest records tell.
  AskBooks(withdrawal ? withdrawal->history : kBalancesQuery, WhileAlive(&Ledger::OnChecked));
}

void Ledger::AskBooks(const GetWithddrawRecordRes& query, Callback<const WithdrawRecordResponse&> back) {
  const auto newest = std::make_shared<NewestRecords>();
  HttpProcess::GetStreamed<RawReply, WithdrawRecordResponse>(
      kHistory, query, "list",
      [newest](const JsonValue& entry) {
        if (auto record = RecordOf(entry)) newest->Take(std::move(*record));
        return true;
      },
      [newest](const RawReply& rest) { return std::move(*newest).History(rest); }, std::move(back));
}

void Ledger::OnChecked(const WithdrawRecordResponse& books) {
  m_checking = false;
  if (!m_current) return;
  Entry& entry = *m_current;
  const double now = Clock::Inst().RealTime(), waited = now - entry.sentReal;
  const WithdrawRecordData& history = books.data;
  const bool read = books.Succeeded();
  const Stake::Withdrawal* withdrawal = WithdrawalOf(entry.stake);
  // Without the balances a payment cannot be told from none.
  const bool tells = read && (withdrawal || !history.zhanghuyue.empty());
  if (tells && withdrawal) Learn(withdrawal->history, history.list);

  // Where the balances cannot tell a payment from another movement, the player who may have paid gets the goods.
  const bool booked = tells && Judge(entry.stake.kind, BeforeOf(entry), history) != Verdict::Unseen;
  if (booked || (tells && waited >= kBookingSeconds)) return Settle(booked, history);

  if (tells) {
    entry.mute.reset();
    LoginUserInfo::SetAccounts(history.zhanghuyue);
    LoginUserInfo::NoticeAccountChange();
  } else {
    Log::Info("The server could not yet say what it booked: {}", books.msg);
    // A server that refuses, or answers with what cannot be read (too long, garbled, or lost on the way), would hold
    // every payment for good; only a network that is down is waited for.
    if (!HttpProcess::NetAvailable()) entry.mute.reset();
    if (HttpProcess::NetAvailable() && !entry.mute) entry.mute = now;
    if (entry.mute && now - *entry.mute >= kMuteSeconds - kRetrySeconds) return Park();
  }
  if (entry.back && waited >= kOverlaySeconds - kRetrySeconds) {
    const auto back = std::exchange(entry.back, {});
    entry.phase = Phase::Answered;
    ShowOverlay();
    Guarded([&] { back(entry.failure); });
  }
  // The payments held behind it get their window back if the server cannot be reached at all.
  if (!tells && !m_held.empty() && waited >= kOverlaySeconds && books.code == MsgAckRoot::kNoReply) {
    for (Held& held : std::exchange(m_held, {})) Guarded([&] { held.back(entry.failure); });
    ShowLoading(false);
  }
  const double pause = waited < kBookingSeconds ? (waited < 20 ? kRetrySeconds : kLaterRetrySeconds)
                                                : std::min(kLongestRetrySeconds, std::max(kRetrySeconds, waited / 4));
  Wait(static_cast<float>(pause), WhileAlive(&Ledger::Check));
}

void Ledger::Settle(bool booked, const WithdrawRecordData& history) {
  Log::Info("The server {} the payment whose reply was lost", booked ? "booked" : "did not book");
  Entry settled = std::move(*std::exchange(m_current, std::nullopt));

  std::vector<Balances> rewards, balances;
  const auto* doubling = std::get_if<Stake::Doubling>(&settled.stake.kind);
  const std::optional<Balances> known = KnownPrize(settled.stake);
  for (const UserAccount& account : history.zhanghuyue) {
    const eCurrency currency = LoginUserInfo::CurrencyOf(account);
    const auto before = settled.balances.find(currency);
    const Money total = Money::OrZero(account.total);
    // A known prize is what it paid, whatever else moved its currency meanwhile.
    const Money change = doubling && doubling->currency
                             ? (currency == *doubling->currency ? doubling->gain : Money())
                             : total - (before == settled.balances.end() ? Money() : before->second);
    if (change > Money() && !known) rewards.push_back(ToBalances(account, change));
    balances.push_back(ToBalances(account, total));
  }
  // Where no balance shows what a wheel or a spin paid, it is its one slice that none would.
  const auto* round = std::get_if<Stake::Round>(&settled.stake.kind);
  const std::optional<Balances> prize =
      known || !round || !rewards.empty() ? known : UnseeableSlice(*round, history.zhanghuyue);
  if (prize && booked) {
    // A prize told in advance is what the round paid, whatever else moved meanwhile; one that no balance of the books
    // carries is added to what the client last knew of its own.
    rewards = {*prize};
    if (!Carried(*prize, history.zhanghuyue)) {
      Balances total = *prize;
      const auto currency = LoginUserInfo::FindCurrency(prize->currency);
      const auto before = currency ? settled.balances.find(*currency) : settled.balances.end();
      if (before != settled.balances.end()) total.total = (before->second + Money::OrZero(prize->Amount())).Text();
      balances.push_back(total);
    }
  }
  // As a reply has them: the prize's own balance last, which is the one its window shows.
  std::ranges::stable_partition(balances, [&](const Balances& balance) {
    return std::ranges::none_of(rewards, [&](const Balances& reward) { return reward.currency == balance.currency; });
  });
  RawReply answer = settled.failure;
  if (booked) {
    answer = {};
    answer.data = settled.stake.success(rewards, balances);
  }

  const bool waiting = settled.phase == Phase::InDoubt;
  const bool twinWaits = std::ranges::find(m_held, settled.identity, &Held::identity) != m_held.end();
  if (booked) HandOver(settled, prize, !waiting, waiting || twinWaits);
  if (waiting) {
    ShowLoading(false);
    Guarded([&] { settled.back(answer); });
  } else if (booked) {
    // The window was told it failed; a tap on the same payment since then is answered with its success, and only
    // without one are its goods handed over here.
    const auto twin = std::ranges::find(m_held, settled.identity, &Held::identity);
    if (twin != m_held.end()) {
      Held held = std::move(*twin);
      m_held.erase(twin);
      if (m_held.empty()) ShowLoading(false);
      Guarded([&] { held.back(answer); });
    } else if (settled.stake.late) {
      Guarded([&] { settled.stake.late(answer); });
    } else if (!settled.stake.bookedLate.empty()) {
      Guarded([&] { GameToastView::Show(settled.stake.bookedLate); });
    }
  }
  // Struck off once its goods are kept, as for a reply that came.
  Store(/*flush=*/false);
  // After the caller, which may book what it expects, so that the server's figures are the ones that stay.
  LoginUserInfo::SetAccounts(history.zhanghuyue);
  LoginUserInfo::NoticeAccountChange();
  Next();
}

void Ledger::HandOver(const Entry& entry, const std::optional<Balances>& prize, bool late, bool heard) {
  const Stake& stake = entry.stake;
  int propId = stake.propId, propAmount = stake.propAmount;
  // A prop that a round or its doubling pays is credited by the window that hears the success; where none does, here.
  if (prize && prize->Type() == eCurrencyType::Prop && !heard && propId == 0) {
    propId = QBPropConfig::Instance().GetRandomPropInfo().id;
    propAmount = static_cast<int>(std::lround(prize->Amount()));
  }
  if (propId == 0) return;
  Guarded([&] {
    if (handOver) return handOver(entry.id, propId, propAmount);
    if (late) SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(propId), .amount = SDKBus::PropAmount(propAmount)});
  });
}

void Ledger::Park() {
  Log::Warning("The server cannot say what it booked; the payment stays in doubt until the next login");
  Entry parked = std::move(*std::exchange(m_current, std::nullopt));
  if (parked.phase == Phase::InDoubt) {
    ShowLoading(false);
    Guarded([&] { std::exchange(parked.back, {})(parked.failure); });
  }
  parked.phase = Phase::Parked;
  m_parked.push_back(std::move(parked));
  Store();
  Next();
}

void Ledger::Next() {
  if (Busy()) return;
  for (Action& act : std::exchange(m_whenSettled, {})) Guarded(act);
  // One of them may have sent a payment.
  if (Busy()) return;
  // Those kept from an earlier run go first, once the login has given a token to ask with.
  if (!m_unsettled.empty() && m_loggedIn && !HttpProcess::token().empty()) {
    m_current = std::move(m_unsettled.front());
    m_unsettled.erase(m_unsettled.begin());
    // With the time it has had by the server's clock; clocks that disagree give it the whole of it again.
    const auto now = ServerSeconds();
    const auto since = now && m_current->sentAt ? *now - *m_current->sentAt : -1;
    m_current->sentReal = Clock::Inst().RealTime() - static_cast<double>(std::max<std::int64_t>(since, 0));
    return Check();
  }
  if (m_held.empty()) return;
  Held held = std::move(m_held.front());
  m_held.pop_front();
  if (m_held.empty()) ShowLoading(false);
  Send(std::move(held.identity), std::move(held.stake), std::move(held.post), std::move(held.back));
}

void Ledger::AfterLogin() { Next(); }

KeptPayment Ledger::KeptOf(const Entry& entry) {
  const Stake& stake = entry.stake;
  KeptPayment kept{.id = entry.id,
                   .identity = entry.identity,
                   .kind = std::string(kKindNames[stake.kind.index()]),
                   .propId = stake.propId,
                   .propAmount = stake.propAmount,
                   .bookedLate = stake.bookedLate,
                   .sentAt = entry.sentAt,
                   .learnedBefore = static_cast<std::int64_t>(entry.learnedBefore)};
  std::visit(Overloaded{
                 [&](const Stake::Withdrawal& withdrawal) {
                   kept.history = withdrawal.history;
                   kept.amount = withdrawal.total.Cents();
                   kept.method = withdrawal.method;
                 },
                 [&](const Stake::Spend& spend) {
                   kept.currency = std::string(EnumName(spend.currency));
                   kept.amount = spend.cost.Cents();
                 },
                 [&](const Stake::Doubling& doubling) {
                   if (doubling.currency) kept.currency = std::string(EnumName(*doubling.currency));
                   kept.amount = doubling.gain.Cents();
                 },
                 [&](const Stake::Round& round) {
                   if (round.prize.Exists()) kept.prize = round.prize;
                   kept.slices = round.slices;
                 },
             },
             stake.kind);
  for (const auto& [currency, money] : entry.balances) kept.balances[std::string(EnumName(currency))] = money.Cents();
  return kept;
}

std::optional<Ledger::Entry> Ledger::EntryOf(const KeptPayment& kept) {
  // A file edited by hand hands over no more than a shop sells, and no negative amounts.
  if (kept.amount < 0 || kept.propAmount < 0 || kept.propAmount > kMostProps || kept.propId < 0 ||
      kept.learnedBefore < 0 || std::ranges::any_of(kept.balances, [](const auto& pair) { return pair.second < 0; })) {
    return std::nullopt;
  }
  const Money amount = Money::FromCents(kept.amount);
  const auto currency = LoginUserInfo::FindCurrency(kept.currency);
  Stake stake{.propId = kept.propId, .propAmount = kept.propAmount, .bookedLate = kept.bookedLate};
  if (kept.kind == kKindNames[3] || (kept.kind.empty() && kept.history)) {
    if (!kept.history) return std::nullopt;
    stake.kind = Stake::Withdrawal{*kept.history, amount, kept.method};
  } else if (kept.kind == kKindNames[1]) {
    if (!currency) return std::nullopt;
    stake.kind = Stake::Spend{*currency, amount};
  } else if (kept.kind == kKindNames[2]) {
    stake.kind = Stake::Doubling{currency, amount};
  } else if (kept.kind != kKindNames[0] && !kept.kind.empty()) {
    return std::nullopt;
  } else {
    // A file edited by hand pays no more of a prop than a shop sells.
    const auto unbounded = [](const Balances& prize) {
      return prize.Amount() < 0 || (prize.Type() == eCurrencyType::Prop && prize.Amount() > kMostProps);
    };
    if ((kept.prize && unbounded(*kept.prize)) || kept.slices.size() > kMostSlices ||
        std::ranges::any_of(kept.slices, unbounded)) {
      return std::nullopt;
    }
    stake.kind = Stake::Round{kept.prize.value_or(Balances()), kept.slices};
  }
  Entry entry{.id = kept.id,
              .identity = kept.identity,
              .stake = std::move(stake),
              .phase = Phase::Answered,
              .sentAt = kept.sentAt,
              .learnedBefore = static_cast<std::uint64_t>(kept.learnedBefore),
              .failure = Failure(MsgAckRoot::kNoReply, "The reply was lost")};
  for (const auto& [name, cents] : kept.balances) {
    if (const auto held = LoginUserInfo::FindCurrency(name)) entry.balances[*held] = Money::FromCents(cents);
  }
  return entry;
}

void Ledger::Load() {
  const auto text = Files::Read(Path());
  if (!text) return;
  const auto json = JsonValue::Parse(*text);
  KeptLedger kept;
  if (!json || !ReadJson(*json, kept)) {
    Log::Warning("The payments in doubt cannot be read; they are set aside");
    Files::SetAside(Path());
    return;
  }
  m_learned = static_cast<std::uint64_t>(std::max<std::int64_t>(kept.learned, 0));
  if (kept.zone && std::abs(*kept.zone) <= kFarthestZoneSeconds) {
    m_zone = QuarterHours(static_cast<double>(*kept.zone));
    m_zoneLearned = true;
  }
  // The newest first, should there be more than are kept.
  std::ranges::sort(kept.records, std::greater(), &KeptRecord::date);
  for (const KeptRecord& record : kept.records) {
    if (m_known.size() == kKnownIds) break;
    const auto learned = static_cast<std::uint64_t>(std::clamp<std::int64_t>(record.learned, 0, kept.learned));
    m_known.try_emplace(record.id, Known{.date = record.date, .learned = learned});
  }
  for (const KeptClaim& claim : kept.claims) {
    if (m_claims.size() == kMostClaims || claim.total < 0) continue;
    m_claims.push_back({claim.history, Money::FromCents(claim.total), claim.method, claim.sentAt, claim.answeredAt,
                        static_cast<std::uint64_t>(std::clamp<std::int64_t>(claim.learnedBefore, 0, kept.learned)),
                        claim.localSent, claim.localAnswered});
  }
  for (const KeptPayment& payment : kept.payments) {
    auto entry = m_unsettled.size() < kMostKept ? EntryOf(payment) : std::nullopt;
    if (!entry) {
      Log::Warning("A payment in doubt that this game did not write is left out: {}", payment.id);
      continue;
    }
    m_unsettled.push_back(std::move(*entry));
  }
  if (!m_unsettled.empty()) Log::Info("{} payments from an earlier run are in doubt", m_unsettled.size());
}

bool Ledger::Store(bool flush) const {
  KeptLedger kept{.learned = static_cast<std::int64_t>(m_learned)};
  if (m_current) kept.payments.push_back(KeptOf(*m_current));
  for (const Entry& entry : m_unsettled) kept.payments.push_back(KeptOf(entry));
  for (const Entry& entry : m_parked) kept.payments.push_back(KeptOf(entry));
  for (const auto& [id, known] : m_known) {
    kept.records.push_back({.id = id, .date = known.date, .learned = static_cast<std::int64_t>(known.learned)});
  }
  for (const Claim& claim : m_claims) {
    kept.claims.push_back({.history = claim.history,
                           .total = claim.total.Cents(),
                           .method = claim.method,
                           .sentAt = claim.sentAt,
                           .answeredAt = claim.answeredAt,
                           .learnedBefore = static_cast<std::int64_t>(claim.learnedBefore),
                           .localSent = claim.localSent,
                           .localAnswered = claim.localAnswered});
  }
  if (m_zoneLearned) kept.zone = m_zone;
  if (kept.payments.empty() && kept.records.empty() && kept.claims.empty() && !kept.zone) return Files::Remove(Path());
  return Files::Replace(Path(), ToJson(kept), flush);
}

}  // namespace Quobin::SDK::Server
