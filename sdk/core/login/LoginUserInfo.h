#pragma once

#include <map>
#include <optional>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/framework/util/Money.h"

namespace Quobin::SDK {

ENGINE_ENUM(SDKState, None, Initing, Success, Failed)

namespace Login {

/// What is known of the player, for the run. Whoever writes balances calls `NoticeAccountChange` afterwards.
class LoginUserInfo {
 public:
  /// The SDK as a whole, the user login, the attribution data and the configuration login.
  static SDK::SDKState& SDKState() { return Get().sdkState; }
  static SDK::SDKState& QelmState() { return Get().qelmState; }
  static SDK::SDKState& AFState() { return Get().afState; }
  static SDK::SDKState& ABState() { return Get().abState; }
  [[nodiscard]] static bool IsLoggedIn() { return SDKState() == SDK::SDKState::Success; }

  /// The server's time at the login.
  static std::string& loginDateTime() { return Get().loginDateTime; }
  /// Whether the player is a reward user.
  static bool& Identity() { return Get().identity; }
  /// The currency in which cash is held.
  static eCurrency& currency() { return Get().currency; }
  static int& luckyslots() { return Get().luckyslots; }
  static float& Coin_Cash_rate() { return Get().coinCashRate; }

  /// The withdraw options; empty until they have been fetched. Setting one of the first two announces it.
  [[nodiscard]] static const BalanceOptions& moneyWithdrawDatas() { return Get().money; }
  [[nodiscard]] static const BalanceOptions& coinWithdrawDatas() { return Get().coin; }
  static void SetMoneyWithdrawDatas(BalanceOptions options);
  static void SetCoinWithdrawDatas(BalanceOptions options);
  static WithdrawOptions& smallWithdrawDatas() { return Get().small; }
  static WithdrawOptions& smallRepeatWithdrawDatas() { return Get().smallRepeat; }
  static WithdrawOptions& noviceWithdrawDatas() { return Get().novice; }
  static void SetWithdrawDatas(BalanceOptions coin, BalanceOptions money, WithdrawOptions small,
                               WithdrawOptions smallRepeat, WithdrawOptions novice);

  /// By a member's exact name, or by a number; `getCurrency` gives `NONE` for anything else.
  [[nodiscard]] static std::optional<eCurrency> FindCurrency(std::string_view name);
  [[nodiscard]] static eCurrency getCurrency(std::string_view name);

  /// A value that is no amount (not finite, or beyond the largest) changes nothing, and is logged.
  static void SetAccount(eCurrency currency, double value);
  static void SetAccount(eCurrency currency, Money value);
  static void SetAccount(eCurrency currency, std::string_view value);
  /// Takes the balances of a login or of the withdraw history, without announcing them.
  static void SetAccounts(const std::vector<UserAccount>& accounts);
  /// Where an account of the server is held.
  [[nodiscard]] static eCurrency CurrencyOf(const UserAccount& account);
  /// Adds to a balance that exists.
  static void AccountPay(eCurrency currency, double delta);
  /// Nothing for a balance that the server has not given.
  [[nodiscard]] static std::optional<Money> Balance(eCurrency currency);
  /// 0 for a balance that the server has not given.
  /// Zero for a currency that the player has no account in.
  [[nodiscard]] static Money GetAccount(eCurrency currency);
  /// For a figure on screen.
  [[nodiscard]] static double Coins() { return GetAccount(eCurrency::GOLD).Amount(); }
  [[nodiscard]] static double Cash() { return GetAccount(currency()).Amount(); }

  static void NoticeAccountChange();
  static void ServerTimeChange();
  static void LoginABServerSuc();

 private:
  struct Data {
    std::map<eCurrency, Money> accountDic;
    SDK::SDKState sdkState{}, qelmState{}, afState{}, abState{};
    std::string loginDateTime;
    bool identity = false;
    eCurrency currency{};
    int luckyslots = 0;
    float coinCashRate = 0;
    BalanceOptions money, coin;
    WithdrawOptions small, smallRepeat, novice;
  };
  static Data& Get();
};

}  // namespace Login
}  // namespace Quobin::SDK
