#pragma once

#include <string>
#include <string_view>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/framework/util/Money.h"

/// The sums and the wording of cash-out.
namespace Quobin::SDK::WithdrawRules {

[[nodiscard]] inline bool PaidInCash(const WithdrawLimitInfo& option) {
  return option.costType == static_cast<int>(eCurrencyType::CASH);
}
/// How tracked events number the asset that pays.
[[nodiscard]] inline int TrackedAsset(int costType) {
  return costType == static_cast<int>(eCurrencyType::CASH) ? 2 : 1;
}
/// What is left of the balance that pays for the option; negative when it does not reach.
[[nodiscard]] Money BalanceAfter(const WithdrawLimitInfo& option, Money balance);
/// In dollars, at the option's rate; 0 when it has none.
[[nodiscard]] double CoinWorth(const WithdrawLimitInfo& option, double coins);
/// From 0 to 1.
[[nodiscard]] float Progress(const WithdrawCondition& condition);

/// Without trailing zeros: "$0.3", "$10".
[[nodiscard]] std::string Amount(Money total, std::string_view symbol = "$");
/// The same of a wire record's figure; one that is no amount shows as 0.
[[nodiscard]] std::string Amount(float total, std::string_view symbol = "$");
/// With a unit letter from 1000 on: "12.5", "1.23K".
[[nodiscard]] std::string ShortBalance(double balance);
/// The dollars that the coins are worth, cut to cents: "$1.2".
[[nodiscard]] std::string CoinWorthText(const WithdrawLimitInfo& option, double coins);
/// `text` with each mention of `account` as a word of its own put out of sight: "a" in "a is barred", not in "bar".
[[nodiscard]] std::string MaskAccount(std::string_view text, std::string_view account);

}  // namespace Quobin::SDK::WithdrawRules
