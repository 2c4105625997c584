/*
 * Keeps the books of a won round, from the settle dialog to the end of a doubling. The constructor
 * finds out whether a prop was won, BookBalances completes the accounts, and CreditProp reports
 * the prop to the host. AddDoubling merges the doubling into the stored round, so later readers of
 * mAdv see the raised amounts.
 */
#include "sdk/games/shared/Settlement.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Quobin::SDK {

using namespace engine;

namespace {

/// A doubling that brings more extras than this in one currency is no award but a fault, and each would cost a pass
/// over the round's rewards.
constexpr std::size_t kMostExtrasOfACurrency = 8;

/// What the rewards of a round went into, looked up at once however long the lists.
class Awarded {
 public:
  explicit Awarded(const std::vector<Balances>& rewards) {
    for (const Balances& reward : rewards) {
      m_currencies.insert(reward.currency);
      m_types.insert(reward.zichanleixing);
    }
  }

  // Either match is enough: a reward of type 2 also covers a balance of type 2 that goes by
  // another currency name.
  [[nodiscard]] bool Covers(const Balances& balance) const {
    return m_currencies.contains(balance.currency) || m_types.contains(balance.zichanleixing);
  }

 private:
  // These views point into the strings of the rewards given to the constructor, so an Awarded must
  // not outlive that vector.
  std::unordered_set<std::string_view> m_currencies;
  std::unordered_set<int> m_types;
};

bool IsNumber(const Balances& balance) { return GameUtils::ParseDouble(balance.total).has_value(); }

}  // namespace

Settlement::Settlement(Adv round, DataSourcePtr source, ViewDelegarePtr delegate)
    : mAdv(std::move(round)), dataSource(std::move(source)), mViewImp(std::move(delegate)) {
  // The parameters have been moved from by now; only the members may be read.
  const Awarded awarded(mAdv.rewards);
  const bool wonProp = std::ranges::any_of(mAdv.balances, [&](const Balances& balance) {
    return balance.Type() == eCurrencyType::Prop && awarded.Covers(balance);
  });
  // Leaving here draws nothing, so the prop remembered for the game code stays for a later round.
  if (!wonProp) return;
  auto drawn = QBPropConfig::Instance().GetRandomPropInfo(dataSource->GetGameCode(), true);
  // Without an icon the prop stays empty, and CreditProp then sends nothing.
  if (drawn.icon) prop = std::move(drawn);
}

// The loop goes on after a match, as the last one counts. The result points into mAdv.balances;
// AddDoubling edits those in place, so the pointer stays valid and sees the new total.
const Balances* Settlement::AwardedBalance() const {
  const Awarded awarded(mAdv.rewards);
  const Balances* last = nullptr;
  for (const Balances& balance : mAdv.balances) {
    const eCurrencyType type = balance.Type();
    const bool shown = type == eCurrencyType::COIN || type == eCurrencyType::CASH || type == eCurrencyType::Prop;
    if (shown && awarded.Covers(balance)) last = &balance;
  }
  return last;
}

void Settlement::CreditProp() const {
  // After a doubling only the extra is sent: for a reward of 10 doubled by another 10, the amount
  // is 10 and not 20.
  const Balances award = doubling == Doubling::Done ? mDoubleData : mAdv.FirstReward();
  if (prop && award.Exists())
    SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(prop->id), .amount = SDKBus::PropAmount(award.total)});
}

void Settlement::BookBalances() const {
  for (const Balances& balance : mAdv.balances) {
    // The reply was booked by currency name when it came, and another may have come since, while the reels turned or
    // the box opened. Only cash under a name that is not the login's has yet to reach its account.
    const auto named = LoginUserInfo::FindCurrency(balance.currency);
    // A currency that FindCurrency does not know is only logged.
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
  std::unordered_map<std::string_view, Balances*> firstOfCurrency;
  // try_emplace keeps the first balance of each currency, so among duplicates only that one takes
  // a new total.
  for (Balances& balance : mAdv.balances) firstOfCurrency.try_emplace(balance.currency, &balance);
  // Totals replace the old ones, while the rewards further down are added up: a balance of 110
  // with a new total of 120 becomes 120, and a reward of 10 with an extra of 10 becomes 20.
  for (const Balances& total : data.balances) {
    if (const auto balance = firstOfCurrency.find(total.currency); balance != firstOfCurrency.end()) {
      balance->second->total = total.total;
    }
  }

  std::unordered_map<std::string_view, std::vector<const Balances*>> extrasOfCurrency;
  std::size_t ignored = 0;
  for (const Balances& extra : data.rewards) {
    if (!IsNumber(extra)) continue;
    auto& extras = extrasOfCurrency[extra.currency];
    // Of ten extras in one currency, the first eight are kept and ignored ends at 2.
    if (extras.size() == kMostExtrasOfACurrency) {
      ++ignored;
    } else {
      extras.push_back(&extra);
    }
  }
  if (ignored > 0) {
    Log::Error("A doubling brought {} extras beyond the first {} of a currency: they count for nothing", ignored,
               kMostExtrasOfACurrency);
  }
  for (Balances& reward : mAdv.rewards) {
    const auto extras = extrasOfCurrency.find(reward.currency);
    if (extras == extrasOfCurrency.end() || !IsNumber(reward)) continue;
    // Each extra goes to every reward of its currency: two rewards of 10 and one extra of 5 make
    // 15 and 15. A reward that is not a number was passed over above and keeps its text.
    for (const Balances* extra : extras->second) {
      reward.total = GameUtils::AddCurrency(extra->total, reward.zichanleixing, reward.total);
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
  // The presence of an error decides, not its text; a success carries no reason.
  values["result"] = error ? "0" : "1";
  if (error) values["reason"] = *error;
  dataSource->Track(dataSource->ui_double_complete, values);
}

}  // namespace Quobin::SDK
