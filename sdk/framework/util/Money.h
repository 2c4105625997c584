#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// One type for amounts, from where a record is read to where it is compared, debited or shown, so that no feature
/// has to remember how to round a float.
namespace Quobin::SDK {

/// An amount of any currency in hundredths of its unit: cents of a dollar, hundredths of a coin. Floats stay in the
/// wire records and on screen; every sum and comparison is done here, in whole hundredths.
class Money {
 public:
  /// The largest amount any format shows whole: beyond it a figure is no balance but a hostile or broken reply.
  static constexpr double kLargestAmount = 1e12;

  constexpr Money() = default;
  [[nodiscard]] static constexpr Money FromCents(std::int64_t cents) { return Money(cents); }
  /// The nearest hundredth; nothing where the amount is not finite or lies beyond `kLargestAmount` either way.
  [[nodiscard]] static std::optional<Money> Of(double amount);
  /// The nearest hundredth of the float as it is written: 0.29f is 29 cents, never 28.
  [[nodiscard]] static std::optional<Money> Of(float amount);
  /// Of a decimal text such as the wire's "0.30"; nothing where it is no finite number or out of range.
  [[nodiscard]] static std::optional<Money> Parse(std::string_view text);
  /// `Of`, with zero standing in for what cannot be an amount.
  [[nodiscard]] static Money OrZero(double amount) { return Of(amount).value_or(Money()); }

  [[nodiscard]] constexpr std::int64_t Cents() const { return m_cents; }
  /// For a wire record or a format that takes a number.
  [[nodiscard]] double Amount() const { return static_cast<double>(m_cents) / 100; }
  /// The shortest decimal: "0.3", "12.5", "100".
  [[nodiscard]] std::string Text() const;

  constexpr auto operator<=>(const Money&) const = default;
  constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
  constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
  constexpr Money operator-() const { return Money(-m_cents); }
  constexpr Money& operator+=(Money other) { return *this = *this + other; }
  constexpr Money& operator-=(Money other) { return *this = *this - other; }
  /// So many times the amount, such as a prize doubled.
  [[nodiscard]] constexpr Money Times(std::int64_t factor) const { return Money(m_cents * factor); }

 private:
  constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}

  std::int64_t m_cents = 0;
};

}  // namespace Quobin::SDK
