#include "sdk/games/shared/Settlement.h"

#include <algorithm>

namespace Quobin::SDK {

using namespace engine;

namespace {

bool WasAwarded(const Adv& adv, const Balances& balance) {
  return std::ranges::any_of(adv.rewards, [&](const Balances& reward) {
    return reward.currency == balance.currency || reward.zichanleixing == balance.zichanleixing;
  });
}

bool IsNumber(const Balances& balance) { return GameUtils::ParseDouble(balance.total).has_value(); }

}  // namespace

Settlement::Settlement(Adv round, DataSourcePtr source, ViewDelegarePtr delegate)
    : mAdv(std::move(round)), dataSource(std::move(source)), mViewImp(std::move(delegate)) {
  const bool wonProp = std::ranges::any_of(mAdv.balances, [this](const Balances& balance) {
    return balance.Type() == eCurrencyType::Prop && WasAwarded(mAdv, balance);
  });
  if (!wonProp) return;
  auto drawn = QBPropConfig::Instance().GetRandomPropInfo(dataSource->GetGameCode(), true);
  if (drawn.icon) prop = std::move(drawn);
}

const Balances* Settlement::AwardedBalance() const {
  const Balances* last = nullptr;
  for (const Balances& balance : mAdv.balances) {
    const eCurrencyType type = balance.Type();
    const bool shown = type == eCurrencyType::COIN || type == eCurrencyType::CASH || type == eCurrencyType::Prop;
    if (shown && WasAwarded(mAdv, balance)) last = &balance;
  }
  return last;
}

void Settlement::CreditProp() const {
  const Balances award = doubling == Doubling::Done ? mDoubleData : mAdv.FirstReward();
  if (prop && award.Exists())
    SDKBus::Send<eventType::LUCKY_SLOT>(SDKBus::PropId(prop->id), SDKBus::PropAmount(award.total));
}

void Settlement::BookBalances() const {
  for (const Balances& balance : mAdv.balances) {
    // The reply was booked by currency name when it came, and another may have come since, while the reels turned or
    // the box opened. Only cash under a name that is not the login's has yet to reach its account.
    const auto named = LoginUserInfo::FindCurrency(balance.currency);
    if (named && balance.Type() == eCurrencyType::CASH && *named != LoginUserInfo::currency()) {
      LoginUserInfo::SetAccount(LoginUserInfo::currency(), balance.total);
    }
    WMDebug::LogFormat("{}:{}:{}", balance.currency, balance.zichanleixing, balance.total);
  }
  LoginUserInfo::NoticeAccountChange();
}

void Settlement::AddDoubling(const DoubledAwardInfo& data) {
  doubling = Doubling::Done;
  mDoubleData = data.FirstReward();
  for (const Balances& total : data.balances) {
    const auto balance = std::ranges::find(mAdv.balances, total.currency, &Balances::currency);
    if (balance != mAdv.balances.end()) balance->total = total.total;
  }
  for (const Balances& extra : data.rewards) {
    for (Balances& reward : mAdv.rewards) {
      if (reward.currency != extra.currency || !IsNumber(extra) || !IsNumber(reward)) continue;
      reward.total = GameUtils::AddCurrency(extra.total, reward.zichanleixing, reward.total);
    }
  }
}

void Settlement::TrackDoubleDisplay() const {
  if (dataSource->HasLevel()) {
    dataSource->Track(dataSource->ui_double_uidisplay, {"level", mAdv.level});
  } else {
    dataSource->Track(dataSource->ui_double_uidisplay);
  }
  dataSource->Track(dataSource->multiple_settle_double_uidisplay);
}

void Settlement::TrackDoubleComplete(const std::optional<std::string>& error) const {
  StringMap values;
  if (dataSource->HasLevel()) values["level"] = std::to_string(mAdv.level);
  values["result"] = error ? "0" : "1";
  if (error) values["reason"] = *error;
  dataSource->Track(dataSource->ui_double_complete, values);
}

}  // namespace Quobin::SDK
