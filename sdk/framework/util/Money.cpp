#include "sdk/framework/util/Money.h"

#include <fmt/format.h>

#include <cmath>

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK {

std::optional<Money> Money::Of(double amount) {
  if (!std::isfinite(amount) || std::abs(amount) > kLargestAmount) return std::nullopt;
  return Money(std::llround(amount * 100));
}

// A float written in cents lies within half a cent of them up to some 80,000, so its nearest cent is the one written.
std::optional<Money> Money::Of(float amount) { return Of(static_cast<double>(amount)); }

std::optional<Money> Money::Parse(std::string_view text) {
  const std::optional<double> amount = GameUtils::ParseDouble(GameUtils::Trim(text));
  return amount ? Of(*amount) : std::nullopt;
}

std::string Money::Text() const {
  const std::int64_t whole = m_cents / 100, part = std::abs(m_cents % 100);
  const std::string sign = m_cents < 0 && whole == 0 ? "-" : "";
  if (part == 0) return fmt::format("{}{}", sign, whole);
  return fmt::format("{}{}.{}", sign, whole,
                     part % 10 == 0 ? fmt::format("{}", part / 10) : fmt::format("{:02}", part));
}

}  // namespace Quobin::SDK
