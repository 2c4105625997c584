#include "sdk/core/server/LostReplies.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/HttpProcess.h"

namespace Quobin::SDK::Server {

using namespace engine;

namespace {

constexpr const char* kHistory = "/zhanghu/qiafan";
/// The balances come with any history; this one is always there.
constexpr GetWithddrawRecordRes kAnyHistory{.zichanleixing = static_cast<int>(eCurrencyType::CASH)};
constexpr double kRetrySeconds = 2, kLongestRetrySeconds = 30;
/// The loading overlay's own countdown; the player gets the window back when it ends.
constexpr int kOverlaySeconds = 10;
constexpr double kCent = .01, kHalfCent = .005;
constexpr eCurrency kHeld[] = {eCurrency::GOLD, eCurrency::USD, eCurrency::GOLD_CASH, eCurrency::CNY,
                               eCurrency::LUCKY_SLOT};

using Login::LoginUserInfo;

std::map<eCurrency, double> HeldBalances() {
  std::map<eCurrency, double> balances;
  for (const eCurrency currency : kHeld) balances[currency] = LoginUserInfo::GetAccount(currency);
  return balances;
}

std::ptrdiff_t Matching(const WithdrawRecordData& history, const Stake& stake) {
  return std::ranges::count_if(history.list, [&](const WithdrawRecordItemData& record) {
    return record.zhifufangshi == stake.method && std::abs(record.total - stake.total) < kHalfCent;
  });
}

std::string AmountText(double value) { return fmt::format("{}", std::round(value / kCent) * kCent); }

Balances ToBalances(const UserAccount& account, double total) {
  return {.zichanleixing = account.zichanleixing, .currency = account.currency, .total = AmountText(total)};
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

}  // namespace

void LostReplies::Send(Stake stake, Post post, Callback<const RawReply&> back) {
  if (Checking()) {
    // Not from within the call, whose caller may only note that it is waiting once that has returned.
    AfterRealTime(0, [back = std::move(back)] {
      back(Failure(MsgAckRoot::kNoReply, "An earlier payment's outcome is still being checked"));
    });
    return;
  }
  if (!stake.history) return SendCounted(std::move(stake), 0, post, std::move(back));

  // Only a count taken before the request tells whether the history grew by it.
  const GetWithddrawRecordRes history = *stake.history;
  HttpProcess::Get<RawReply>(
      kHistory, history,
      WhileAlive([this, stake = std::move(stake), post, back = std::move(back)](const RawReply& raw) mutable {
        WithdrawRecordData records;
        if (!raw.Succeeded() || (!raw.data.IsNull() && !ReadJson(raw.data, records))) {
          return back(raw.Succeeded() ? Failure(MsgAckRoot::kUnreadable, "解析失败") : raw);
        }
        const std::ptrdiff_t count = Matching(records, stake);
        SendCounted(std::move(stake), count, post, std::move(back));
      }));
}

void LostReplies::SendCounted(Stake stake, std::ptrdiff_t records, const Post& post, Callback<const RawReply&> back) {
  auto balances = HeldBalances();
  // Without an access token the server books nothing, and could not be asked either.
  const bool bookable = !HttpProcess::token().empty();
  post(WhileAlive([this, stake = std::move(stake), records, balances = std::move(balances), bookable,
                   back = std::move(back)](const RawReply& reply) mutable {
    if (!reply.unanswered || !bookable || Checking()) return back(reply);
    Log::Warning("The reply to a payment was lost; asking the server what it booked");
    m_lost = Lost{std::move(stake), std::move(balances), records, reply, std::move(back), Clock::Inst().RealTime()};
    Check();
  }));
}

void LostReplies::Check() {
  // Every reply to a query takes the overlay down, so each check puts it up again for the time that is left.
  const double left = kOverlaySeconds - (Clock::Inst().RealTime() - m_lost->since);
  if (m_lost->back) ShowLoading(true, std::max(1, static_cast<int>(std::ceil(left))));
  const GetWithddrawRecordRes history = m_lost->stake.history.value_or(kAnyHistory);
  HttpProcess::Get<RawReply>(kHistory, history, WhileAlive(&LostReplies::OnChecked));
}

void LostReplies::OnChecked(const RawReply& raw) {
  Lost& lost = *m_lost;
  WithdrawRecordData history;
  const bool read = raw.Succeeded() && (raw.data.IsNull() || ReadJson(raw.data, history));
  // Without the balances a payment cannot be told from none.
  if (!read || (!lost.stake.history && history.zhanghuyue.empty())) {
    Log::Info("The server could not yet say what it booked: {}", raw.msg);
    const double waited = Clock::Inst().RealTime() - lost.since;
    if (lost.back && waited >= kOverlaySeconds - kRetrySeconds) {
      ShowLoading(false);
      Guarded([&] { std::exchange(lost.back, {})(lost.failure); });
    }
    Wait(static_cast<float>(std::min(kLongestRetrySeconds, std::max(kRetrySeconds, waited / 2))),
         WhileAlive(&LostReplies::Check));
    return;
  }

  std::vector<Balances> rewards, balances;
  bool moved = false;
  for (const UserAccount& account : history.zhanghuyue) {
    const double change = account.total - lost.balances[LoginUserInfo::CurrencyOf(account)];
    moved = moved || std::abs(change) >= kHalfCent;
    if (change >= kHalfCent) rewards.push_back(ToBalances(account, change));
    balances.push_back(ToBalances(account, account.total));
  }
  const bool booked = lost.stake.history ? Matching(history, lost.stake) > lost.records : moved;
  Log::Info("The server {} the payment whose reply was lost", booked ? "booked" : "did not book");

  Lost settled = std::move(*std::exchange(m_lost, std::nullopt));
  if (settled.back) {
    ShowLoading(false);
    RawReply answer = settled.failure;
    if (booked) {
      answer = {};
      answer.data = settled.stake.success(rewards, balances);
    }
    Guarded([&] { settled.back(answer); });
  }
  // After the caller, which may book what it expects, so that the server's figures are the ones that stay.
  LoginUserInfo::SetAccounts(history.zhanghuyue);
  LoginUserInfo::NoticeAccountChange();
}

}  // namespace Quobin::SDK::Server
