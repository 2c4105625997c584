/*
 * Works out prices, coin values and progress for cash-out options, and words sums and messages for
 * the player. The functions share no state and depend only on their arguments. Balances are
 * subtracted as Money, while coin worth and progress are floating-point ratios that first rule out
 * a divisor of zero or less.
 */
#include "sdk/withdraw/WithdrawRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/Money.h"

namespace Quobin::SDK::WithdrawRules {

Money BalanceAfter(const WithdrawLimitInfo& option, Money balance) {
  // In whole cents: 0.7 - 0.2 in floats falls just short of 0.5, which would put the next card out of reach.
  const Money price = PaidInCash(option) ? Money::Of(option.total).value_or(Money()) : Money::OrZero(option.cost);
  return balance - price;
}

// A cost of 500 coins for a total of 5 makes 100 coins to the dollar, so 250 coins are worth 2.5.
double CoinWorth(const WithdrawLimitInfo& option, double coins) {
  if (option.cost <= 0 || option.total <= 0) return 0;
  return coins / (static_cast<float>(option.cost) / option.total);
}

float Progress(const WithdrawCondition& condition) {
  // A condition without a target counts as met. Otherwise 3 of 4 gives 0.75, and 5 of 4 is held at
  // 1.
  if (condition.target <= 0) return 1;
  return std::clamp(static_cast<float>(condition.status) / static_cast<float>(condition.target), 0.f, 1.f);
}

std::string Amount(Money total, std::string_view symbol) { return fmt::format("{}{}", symbol, total.Text()); }

std::string Amount(float total, std::string_view symbol) { return Amount(Money::Of(total).value_or(Money()), symbol); }

std::string ShortBalance(double balance) { return GameUtils::NumberToUnit(fmt::format("{:.6f}", balance)); }

std::string MaskAccount(std::string_view text, std::string_view account) {
  if (account.empty()) return std::string(text);
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold for bytes beyond ASCII.
  const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  // A neighbour only joins the match to a longer word where the account's own edge is a word's.
  const auto bounded = [&](std::size_t at) {
    const std::size_t end = at + account.size();
    // For the account "$tag" the left edge is no word character, so "x$tag" becomes "x***", while
    // "$tags" stays as it is because of its right edge.
    const bool before = at == 0 || !inWord(account.front()) || !inWord(text[at - 1]);
    const bool after = end == text.size() || !inWord(account.back()) || !inWord(text[end]);
    return before && after;
  };
  std::string masked;
  std::size_t copied = 0;
  // The search moves on by one character, so that a match refused by `bounded` cannot hide an
  // overlapping one; matches inside an already masked stretch are dropped through `copied`.
  for (std::size_t at = text.find(account); at != text.npos; at = text.find(account, at + 1)) {
    if (at < copied || !bounded(at)) continue;
    masked.append(text.substr(copied, at - copied)).append("***");
    copied = at + account.size();
  }
  return masked.append(text.substr(copied));
}

std::string CoinWorthText(const WithdrawLimitInfo& option, double coins) {
  return fmt::format("{}{}", option.symbol, GameUtils::Decimal2(CoinWorth(option, coins)));
}

}  // namespace Quobin::SDK::WithdrawRules
