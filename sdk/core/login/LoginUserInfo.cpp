/*
 * Keeps one record of the player for the whole run, and announces changes to it on the SDK's bus.
 * Balances from the server arrive through `SetAccounts` and local changes through `AccountPay`;
 * both end in the `Money` overload of `SetAccount`, which writes the map. Those writes announce
 * nothing, so several can be made before a single `NoticeAccountChange`.
 */
#include "sdk/core/login/LoginUserInfo.h"

#include <cmath>

#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Login {

using namespace engine;

namespace {

/// A listener that fails must not cut short the login or the settlement that is being announced.
void Announce(const SDKBus::Event auto& event) {
  Guarded([&] { SDKBus::Send(event); });
}

}  // namespace

LoginUserInfo::Data& LoginUserInfo::Get() { return Single<Data>(); }

void LoginUserInfo::SetMoneyWithdrawDatas(BalanceOptions options) {
  Get().money = std::move(options);
  Announce(SDKBus::MoneyWithdrawListChanged{});
}

void LoginUserInfo::SetCoinWithdrawDatas(BalanceOptions options) {
  Get().coin = std::move(options);
  Announce(SDKBus::CoinWithdrawListChanged{});
}

void LoginUserInfo::SetWithdrawDatas(BalanceOptions coin, BalanceOptions money, WithdrawOptions small,
                                     WithdrawOptions smallRepeat, WithdrawOptions novice) {
  SetCoinWithdrawDatas(std::move(coin));
  SetMoneyWithdrawDatas(std::move(money));
  Get().small = std::move(small);
  Get().smallRepeat = std::move(smallRepeat);
  Get().novice = std::move(novice);
}

std::optional<eCurrency> LoginUserInfo::FindCurrency(std::string_view name) {
  // A number is cast as it is, with no check that a member has that value, so `NONE` is the
  // fallback only for text that is neither a number nor a member's name.
  if (const auto value = GameUtils::ParseInt(name)) return static_cast<eCurrency>(*value);
  return ParseEnum<eCurrency>(name);
}

eCurrency LoginUserInfo::getCurrency(std::string_view name) { return FindCurrency(name).value_or(eCurrency::NONE); }

void LoginUserInfo::SetAccount(eCurrency currency, double value) {
  if (const auto amount = Money::Of(value)) return SetAccount(currency, *amount);
  Log::Warning("A balance of {} is no amount, and is left as it was", value);
}

void LoginUserInfo::SetAccount(eCurrency currency, Money value) { Get().accountDic[currency] = value; }

void LoginUserInfo::SetAccount(eCurrency currency, std::string_view value) {
  // Text that does not parse leaves the balance alone and, unlike a number out of range, is not
  // logged.
  if (const auto number = GameUtils::ParseDouble(value)) SetAccount(currency, *number);
}

eCurrency LoginUserInfo::CurrencyOf(const UserAccount& account) {
  constexpr int kGoldCashAsset = 1;
  // The asset type decides first: an account of type 1 goes to `GOLD_CASH` whatever its currency
  // text says. If two accounts map to the same currency, the later one in the list wins.
  return account.zichanleixing == kGoldCashAsset ? eCurrency::GOLD_CASH : getCurrency(account.currency);
}

void LoginUserInfo::SetAccounts(const std::vector<UserAccount>& accounts) {
  for (const UserAccount& account : accounts) SetAccount(CurrencyOf(account), account.total);
}

void LoginUserInfo::AccountPay(eCurrency currency, double delta) {
  const auto balance = Balance(currency);
  const auto amount = Money::Of(delta);
  if (!balance) return;
  // The sum is checked as well as the payment, since two valid amounts can add up to more than the
  // largest. `delta` is signed: a balance of 10 with -3 becomes 7.
  if (!amount || !Money::Of((*balance + *amount).Amount())) {
    Log::Warning("A payment of {} is no amount, and leaves the balance as it was", delta);
    return;
  }
  SetAccount(currency, *balance + *amount);
}

std::optional<Money> LoginUserInfo::Balance(eCurrency currency) {
  const auto& accounts = Get().accountDic;
  const auto found = accounts.find(currency);
  // A missing entry stays distinct from a balance of zero, which is how `AccountPay` avoids
  // creating an account.
  return found == accounts.end() ? std::nullopt : std::optional(found->second);
}

Money LoginUserInfo::GetAccount(eCurrency currency) { return Balance(currency).value_or(Money()); }

void LoginUserInfo::NoticeAccountChange() {
  const Money coins = GetAccount(eCurrency::GOLD);
  // 200 coins at a rate of 0.5 are announced as 100 in cash; until a rate is set it is 0, and so
  // is this figure.
  Announce(SDKBus::AccountChange{
      .coins = coins, .cash = GetAccount(currency()), .coinsInCash = Money::OrZero(coins.Amount() * Coin_Cash_rate())});
}

void LoginUserInfo::ServerTimeChange() { Announce(SDKBus::ServerTime{.time = loginDateTime()}); }

void LoginUserInfo::LoginABServerSuc() { Announce(SDKBus::LoginABServer{}); }

}  // namespace Quobin::SDK::Login
