#include "sdk/core/server/Ledger.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Server {

using namespace engine;

namespace {

constexpr const char* kHistory = "/zhanghu/qiafan";
/// The balances come with any history; this one is always there.
constexpr GetWithddrawRecordRes kAnyHistory{.zichanleixing = static_cast<int>(eCurrencyType::CASH)};
constexpr double kRetrySeconds = 2, kLaterRetrySeconds = 5, kLongestRetrySeconds = 30;
/// A slow server may book well after the client has given up on its reply; only then is "not booked" believed.
constexpr double kBookingSeconds = 60;
/// A server that answers every check with what cannot tell holds the others no longer than this.
constexpr double kMuteSeconds = 30;
/// The loading overlay's own countdown; the player gets the window back when it ends.
constexpr int kOverlaySeconds = 10;
/// A record dated this much before the newest one on the books when the payment went out is not its record. The
/// books' own dates, since the device's clock is the player's to set.
constexpr std::int64_t kRecordSlackSeconds = 60;
/// The ids kept of the books' withdrawals: enough to tell any recent history.
constexpr std::size_t kKnownIds = 5000;
constexpr eCurrency kHeld[] = {eCurrency::GOLD, eCurrency::USD, eCurrency::GOLD_CASH, eCurrency::CNY,
                               eCurrency::LUCKY_SLOT};

using Login::LoginUserInfo;

/// A payment in doubt as the disk keeps it: what its evidence needs, and never its receiving account.
struct Kept {
  std::string id, identity;
  std::optional<GetWithddrawRecordRes> history;
  std::int64_t total = 0;
  std::string method;
  std::optional<int> spent;
  std::int64_t cost = 0;
  std::optional<int> gained;
  std::int64_t gain = 0;
  int propId = 0, propAmount = 0;
  std::map<std::string, std::int64_t> balances;
  std::int64_t newestBefore = 0, sentDeviceMs = 0;
  ENGINE_RECORD(id, identity, history, total, method, spent, cost, gained, gain, propId, propAmount, balances,
                newestBefore, sentDeviceMs)
};

struct KeptLedger {
  std::vector<Kept> payments;
  std::vector<std::string> known;
  std::int64_t newest = 0;
  ENGINE_RECORD(payments, known, newest)
};

std::map<eCurrency, Money> HeldBalances() {
  std::map<eCurrency, Money> balances;
  for (const eCurrency currency : kHeld) balances[currency] = LoginUserInfo::GetAccount(currency);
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

std::string Path() { return Files::InDataFolder(Ledger::kFile); }

}  // namespace

Ledger::Ledger() {
  Load();
  SDKBus::Listen<SDKBus::ServerTime>(WhileAlive([this] {
    m_loggedIn = true;
    // Once the login's balances are in place.
    AfterRealTime(0, WhileAlive(&Ledger::AfterLogin));
  }));
}

std::size_t Ledger::InDoubt() const {
  return m_unsettled.size() + m_parked.size() + (m_current && m_current->inDoubt ? 1 : 0);
}

void Ledger::WhenSettled(Action act) {
  if (!Busy()) return act();
  m_whenSettled.push_back(std::move(act));
}

void Ledger::Note(const WithdrawRecordData& history) {
  // A withdrawal in doubt may be among them.
  const auto withdrawal = [](const Entry& entry) { return entry.stake.history.has_value(); };
  if ((m_current && withdrawal(*m_current)) || std::ranges::any_of(m_unsettled, withdrawal) ||
      std::ranges::any_of(m_parked, withdrawal)) {
    return;
  }
  const std::size_t before = m_known.size();
  const std::int64_t newest = m_newest;
  for (const WithdrawRecordItemData& record : history.list) Know(record);
  if (m_known.size() != before || m_newest != newest) Store();
}

void Ledger::Know(const WithdrawRecordItemData& record) {
  if (m_known.size() < kKnownIds) m_known.insert(record.id);
  if (const auto seconds = RecordSeconds(record.tixianshijian)) m_newest = std::max(m_newest, *seconds);
}

void Ledger::Send(std::string identity, Stake stake, Post post, Callback<const RawReply&> back) {
  Held held{std::move(identity), std::move(stake), std::move(post), std::move(back)};
  if (Busy()) {
    Log::Info("A payment waits for the one before it");
    ShowLoading(true, kOverlaySeconds);
    m_held.push_back(std::move(held));
    return;
  }
  Start(std::move(held));
}

void Ledger::Start(Held held) {
  Entry entry{.id = GameUtils::ReplaceAll(GameUtils::getuuId(), "-", ""),
              .identity = std::move(held.identity),
              .stake = std::move(held.stake),
              .balances = HeldBalances(),
              .newestBefore = m_newest,
              .sentReal = Clock::Inst().RealTime(),
              .sentDeviceMs = Clock::Inst().UtcNowMs(),
              .back = std::move(held.back)};
  // Without an access token the server books nothing, and could not be asked either.
  const bool bookable = !HttpProcess::token().empty();
  const std::string id = entry.id;
  m_current = std::move(entry);
  // On the disk before it goes out, so that a kill in flight leaves it to be settled.
  if (bookable) Store();
  held.post(WhileAlive([this, id, bookable](const RawReply& reply) { OnReply(id, reply, bookable); }));
}

void Ledger::OnReply(const std::string& id, const RawReply& reply, bool bookable) {
  if (!m_current || m_current->id != id) return;
  if (!reply.unanswered || !bookable) {
    Entry done = std::move(*std::exchange(m_current, std::nullopt));
    // Struck off only once what was paid for is kept: a kill between the two hands it over again after the restart,
    // under the same receipt, where the other order would lose it.
    if (reply.Succeeded()) HandOver(done, false);
    Guarded([&] { done.back(reply); });
    if (bookable) Store(/*flush=*/false);
    return Next();
  }
  Log::Warning("The reply to a payment was lost; asking the server what it booked");
  m_current->inDoubt = true;
  m_current->failure = reply;
  Check();
}

void Ledger::Check() {
  if (!m_current || m_checking) return;
  // Every reply to a query takes the overlay down, so each check puts it up again for the time that is left.
  const double left = kOverlaySeconds - (Clock::Inst().RealTime() - m_current->sentReal);
  if (m_current->back || !m_held.empty()) ShowLoading(true, std::max(1, static_cast<int>(std::ceil(left))));
  m_checking = true;
  const GetWithddrawRecordRes history = m_current->stake.history.value_or(kAnyHistory);
  HttpProcess::Get<RawReply>(kHistory, history, WhileAlive(&Ledger::OnChecked));
}

void Ledger::OnChecked(const RawReply& raw) {
  m_checking = false;
  if (!m_current) return;
  Entry& entry = *m_current;
  const double now = Clock::Inst().RealTime(), waited = now - entry.sentReal;
  WithdrawRecordData history;
  const bool read = raw.Succeeded() && (raw.data.IsNull() || ReadJson(raw.data, history));
  // Without the balances a payment cannot be told from none.
  const bool tells = read && (entry.stake.history || !history.zhanghuyue.empty());

  const bool booked = tells && Booked(entry, history);
  if (booked || (tells && waited >= kBookingSeconds)) return Settle(booked, history);

  if (tells) {
    entry.mute.reset();
    LoginUserInfo::SetAccounts(history.zhanghuyue);
    LoginUserInfo::NoticeAccountChange();
  } else {
    Log::Info("The server could not yet say what it booked: {}", raw.msg);
    // A server that refuses, or answers with what cannot be read (too long, garbled, or lost on the way), would hold
    // every payment for good; only a network that is down is waited for.
    if (!HttpProcess::NetAvailable()) entry.mute.reset();
    if (HttpProcess::NetAvailable() && !entry.mute) entry.mute = now;
    if (entry.mute && now - *entry.mute >= kMuteSeconds - kRetrySeconds) return Park();
  }
  if (entry.back && waited >= kOverlaySeconds - kRetrySeconds) {
    ShowLoading(!m_held.empty(), kOverlaySeconds);
    Guarded([&] { std::exchange(entry.back, {})(entry.failure); });
  }
  // The payments held behind it get their window back if the server cannot be reached at all.
  if (!tells && !m_held.empty() && waited >= kOverlaySeconds && raw.code == MsgAckRoot::kNoReply) {
    for (Held& held : std::exchange(m_held, {})) Guarded([&] { held.back(entry.failure); });
    ShowLoading(false);
  }
  const double pause = waited < kBookingSeconds ? (waited < 20 ? kRetrySeconds : kLaterRetrySeconds)
                                                : std::min(kLongestRetrySeconds, std::max(kRetrySeconds, waited / 4));
  Wait(static_cast<float>(pause), WhileAlive(&Ledger::Check));
}

bool Ledger::Booked(const Entry& entry, const WithdrawRecordData& history) {
  const Stake& stake = entry.stake;
  if (stake.history) {
    // A record of its own: not one known before it went out, nor one dated before it.
    for (const WithdrawRecordItemData& record : history.list) {
      const auto seconds = RecordSeconds(record.tixianshijian);
      if (record.zhifufangshi != stake.method || Money::Of(record.total) != stake.total ||
          m_known.contains(record.id) || (seconds && *seconds < entry.newestBefore - kRecordSlackSeconds)) {
        continue;
      }
      Know(record);
      return true;
    }
    return false;
  }
  std::map<eCurrency, Money> balances;
  for (const UserAccount& account : history.zhanghuyue) {
    balances[LoginUserInfo::CurrencyOf(account)] = Money::OrZero(account.total);
  }
  const auto before = [&](eCurrency currency) {
    const auto found = entry.balances.find(currency);
    return found == entry.balances.end() ? Money() : found->second;
  };
  if (stake.spent) {
    const auto found = balances.find(*stake.spent);
    return found != balances.end() && before(*stake.spent) - found->second == stake.cost;
  }
  if (stake.gained) {
    const auto found = balances.find(*stake.gained);
    return found != balances.end() && found->second - before(*stake.gained) == stake.gain;
  }
  return std::ranges::any_of(balances, [&](const auto& pair) { return pair.second != before(pair.first); });
}

void Ledger::Settle(bool booked, const WithdrawRecordData& history) {
  Log::Info("The server {} the payment whose reply was lost", booked ? "booked" : "did not book");
  Entry settled = std::move(*std::exchange(m_current, std::nullopt));
  for (const WithdrawRecordItemData& record : history.list) Know(record);

  std::vector<Balances> rewards, balances;
  for (const UserAccount& account : history.zhanghuyue) {
    const auto before = settled.balances.find(LoginUserInfo::CurrencyOf(account));
    const Money total = Money::OrZero(account.total);
    const Money change = total - (before == settled.balances.end() ? Money() : before->second);
    if (change > Money()) rewards.push_back(ToBalances(account, change));
    balances.push_back(ToBalances(account, total));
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

  if (booked) HandOver(settled, !settled.back);
  if (settled.back) {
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

void Ledger::HandOver(const Entry& entry, bool late) {
  const Stake& stake = entry.stake;
  if (stake.propId == 0) return;
  Guarded([&] {
    if (handOver) return handOver(entry.id, stake.propId, stake.propAmount);
    if (late)
      SDKBus::Send(
          SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(stake.propId), .amount = SDKBus::PropAmount(stake.propAmount)});
  });
}

void Ledger::Park() {
  Log::Warning("The server cannot say what it booked; the payment stays in doubt until the next login");
  Entry parked = std::move(*std::exchange(m_current, std::nullopt));
  if (parked.back) {
    ShowLoading(false);
    Guarded([&] { std::exchange(parked.back, {})(parked.failure); });
  }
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
    // With the time it has had by the device's clock; a clock that went back gives it the whole of it again.
    const double since = static_cast<double>(Clock::Inst().UtcNowMs() - m_current->sentDeviceMs) / 1000;
    m_current->sentReal = Clock::Inst().RealTime() - (since >= 0 && since < kBookingSeconds ? since : 0);
    return Check();
  }
  if (m_held.empty()) return;
  Held held = std::move(m_held.front());
  m_held.pop_front();
  if (m_held.empty()) ShowLoading(false);
  Send(std::move(held.identity), std::move(held.stake), std::move(held.post), std::move(held.back));
}

void Ledger::AfterLogin() { Next(); }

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
  m_known.insert(kept.known.begin(), kept.known.end());
  m_newest = kept.newest;
  for (Kept& payment : kept.payments) {
    Entry entry{.id = payment.id,
                .identity = payment.identity,
                .newestBefore = payment.newestBefore,
                .sentReal = 0,
                .sentDeviceMs = payment.sentDeviceMs,
                .inDoubt = true};
    entry.stake.history = payment.history;
    entry.stake.total = Money::FromCents(payment.total);
    entry.stake.method = payment.method;
    if (payment.spent) entry.stake.spent = static_cast<eCurrency>(*payment.spent);
    entry.stake.cost = Money::FromCents(payment.cost);
    if (payment.gained) entry.stake.gained = static_cast<eCurrency>(*payment.gained);
    entry.stake.gain = Money::FromCents(payment.gain);
    entry.stake.propId = payment.propId;
    entry.stake.propAmount = payment.propAmount;
    for (const auto& [name, cents] : payment.balances) {
      if (const auto currency = LoginUserInfo::FindCurrency(name)) entry.balances[*currency] = Money::FromCents(cents);
    }
    entry.failure = Failure(MsgAckRoot::kNoReply, "The reply was lost");
    m_unsettled.push_back(std::move(entry));
  }
  if (!m_unsettled.empty()) Log::Info("{} payments from an earlier run are in doubt", m_unsettled.size());
}

void Ledger::Store(bool flush) const {
  KeptLedger kept{.payments = {}, .known = {m_known.begin(), m_known.end()}, .newest = m_newest};
  const auto keep = [&](const Entry& entry) {
    Kept payment{.id = entry.id,
                 .identity = entry.identity,
                 .history = entry.stake.history,
                 .total = entry.stake.total.Cents(),
                 .method = entry.stake.method,
                 .spent = entry.stake.spent ? std::optional(static_cast<int>(*entry.stake.spent)) : std::nullopt,
                 .cost = entry.stake.cost.Cents(),
                 .gained = entry.stake.gained ? std::optional(static_cast<int>(*entry.stake.gained)) : std::nullopt,
                 .gain = entry.stake.gain.Cents(),
                 .propId = entry.stake.propId,
                 .propAmount = entry.stake.propAmount,
                 .balances = {},
                 .newestBefore = entry.newestBefore,
                 .sentDeviceMs = entry.sentDeviceMs};
    for (const auto& [currency, money] : entry.balances) {
      payment.balances[std::string(EnumName(currency))] = money.Cents();
    }
    kept.payments.push_back(std::move(payment));
  };
  if (m_current) keep(*m_current);
  std::ranges::for_each(m_unsettled, keep);
  std::ranges::for_each(m_parked, keep);
  if (kept.payments.empty() && kept.known.empty()) {
    Files::Remove(Path());
    return;
  }
  Files::Replace(Path(), ToJson(kept), flush);
}

}  // namespace Quobin::SDK::Server
