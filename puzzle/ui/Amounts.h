#pragma once

#include <string>

namespace HXGame {

/// The shortest decimal form, never with an exponent: 50, 2.5.
[[nodiscard]] std::string PlainText(double number);
[[nodiscard]] std::string PlainText(float number);
/// Two decimals.
[[nodiscard]] std::string CashText(double amount);
/// Shortened with K above 10^4, M above 10^6 and B, which counts 10^8, above that. The bounds themselves stay plain.
[[nodiscard]] std::string CoinText(double amount);
/// At least two digits.
[[nodiscard]] std::string LevelText(int level);

}  // namespace HXGame
