#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quobin::SDK {

/// A reading of some clock. It knows no zone: whoever holds it knows which clock it came from.
struct DateTime {
  /// The device's local time, and UTC.
  [[nodiscard]] static DateTime Now();
  [[nodiscard]] static DateTime UtcNow();
  /// Formats are those of `strftime`. The whole text must match.
  [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text, const char* format = "%F %T");
  [[nodiscard]] std::string ToString(const char* format = "%F %T") const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }
  /// The midnight that began this day.
  [[nodiscard]] DateTime Date() const;
  [[nodiscard]] double SecondsSince(DateTime earlier) const {
    return (static_cast<double>(ms) - static_cast<double>(earlier.ms)) / 1000;
  }
  friend auto operator<=>(DateTime, DateTime) = default;

  /// Since 1970-01-01 00:00 on the same clock.
  std::int64_t ms = 0;
};

}  // namespace Quobin::SDK
