/*
 * Turns numbers into display text without using the locale.
 */
#include "puzzle/ui/Amounts.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace HXGame {
namespace {

template <class Number>
std::string Shortest(Number number) {
  // Room for the longest double without an exponent.
  std::array<char, 400> text;
  // to_chars writes no terminator, so the string is built from the start and the returned end.
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string PlainText(double number) { return Shortest(number); }
// A float keeps its own overload: 2.1f gives 2.1, but widened to double it would give
// 2.0999999046325684.
std::string PlainText(float number) { return Shortest(number); }

std::string CashText(double amount) { return fmt::format("{:.2f}", amount); }

// 25000 gives 25.00K, 250000000 gives 2.50B, and 9999 stays 9999.
std::string CoinText(double amount) {
  if (amount > 1e8) return CashText(amount / 1e8) + "B";
  if (amount > 1e6 && amount < 1e8) return CashText(amount / 1e6) + "M";
  if (amount > 1e4 && amount < 1e6) return CashText(amount / 1e3) + "K";
  return PlainText(amount);
}

std::string LevelText(int level) { return fmt::format("{:02}", level); }

}  // namespace HXGame
