#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sandbox {

/// The values are the wire's `zichanleixing`.
enum class Asset { Coins = 0, Props = 2, Cash = 8 };

inline constexpr std::int64_t kCentsPerDollar = 100;

/// No single amount is larger, so sums stay far from overflow.
inline constexpr std::int64_t kMaxAmount = 1'000'000'000;

/// An amount of one asset, in whole coins, props or cents.
struct Award {
  Asset asset = Asset::Coins;
  std::int64_t amount = 0;

  /// The amount as the wire writes it: "120", or for cash "1.20".
  [[nodiscard]] std::string Text() const;

  /// The same as a number, for the fields that are one.
  [[nodiscard]] double Number() const;

  /// Reads a number that the client held in single precision. Nothing if it is negative, too large, or not a whole
  /// number of coins or cents.
  [[nodiscard]] static std::optional<Award> FromNumber(Asset asset, double number);
};

[[nodiscard]] const char* CurrencyName(Asset asset);

[[nodiscard]] inline Award Cents(std::int64_t cents) { return {Asset::Cash, cents}; }

}  // namespace sandbox
