/*
 * Converts amounts between whole units and their text and number forms, scaling only cash, by 100.
 */
#include "sandbox/Award.h"

#include <fmt/format.h>

#include <cmath>

namespace sandbox {
namespace {

double UnitsPerWhole(Asset asset) { return asset == Asset::Cash ? kCentsPerDollar : 1; }

}  // namespace

std::string Award::Text() const {
  if (asset != Asset::Cash) return std::to_string(amount);
  // Padding keeps two digits of cents: 5 gives "0.05".
  return fmt::format("{}.{:02}", amount / kCentsPerDollar, amount % kCentsPerDollar);
}

double Award::Number() const { return static_cast<double>(amount) / UnitsPerWhole(asset); }

std::optional<Award> Award::FromNumber(Asset asset, double number) {
  const double units = number * UnitsPerWhole(asset);
  // Negated so that NaN is refused too.
  if (!(units >= 0 && units <= kMaxAmount)) return std::nullopt;
  const Award award{asset, std::llround(units)};
  // Compared in single precision, as 1.2f widens to slightly more than 1.2 yet must give 120
  // cents. 1.234 rounds to 123 cents, reads back as 1.23 and is refused.
  if (static_cast<float>(award.Number()) != static_cast<float>(number)) return std::nullopt;
  return award;
}

const char* CurrencyName(Asset asset) {
  switch (asset) {
    case Asset::Coins: return "GOLD";
    case Asset::Props: return "LUCKY_SLOT";
    case Asset::Cash: return "USD";
  }
  return "NONE";
}

}  // namespace sandbox
