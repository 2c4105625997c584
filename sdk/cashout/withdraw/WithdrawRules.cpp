#include "sdk/cashout/withdraw/WithdrawRules.h"

#include <algorithm>
#include <cmath>

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::WithdrawRules {

double BalanceAfter(const WithdrawLimitInfo& option, double balance) {
  const double price = PaidInCash(option) ? GameUtils::AsWritten(option.total) : static_cast<double>(option.cost);
  // 0.7 - 0.2 falls just short of 0.5, which would show as 0.49 and put the next card out of reach.
  constexpr double kSteps = 1e6;
  return std::round((balance - price) * kSteps) / kSteps + 0.;
}

double CoinWorth(const WithdrawLimitInfo& option, double coins) {
  if (option.cost <= 0 || option.total <= 0) return 0;
  return coins / (static_cast<float>(option.cost) / option.total);
}

float Progress(const WithdrawCondition& condition) {
  if (condition.target <= 0) return 1;
  return std::clamp(static_cast<float>(condition.status) / static_cast<float>(condition.target), 0.f, 1.f);
}

// Seven digits are all that a float holds; more would show the noise of a sum.
std::string Amount(float total, std::string_view symbol) { return fmt::format("{}{:.7g}", symbol, total); }

std::string ShortBalance(double balance) { return GameUtils::NumberToUnit(fmt::format("{:.6f}", balance)); }

std::string CoinWorthText(const WithdrawLimitInfo& option, double coins) {
  return fmt::format("{}{}", option.symbol, GameUtils::Decimal2(CoinWorth(option, coins)));
}

}  // namespace Quobin::SDK::WithdrawRules
