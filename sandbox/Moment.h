#pragma once

#include <cstdint>

namespace sandbox {

inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// The time of a request, in the sandbox's zone.
struct Moment {
  std::int64_t seconds = 0;  ///< Unix time.
  int utcOffset = 0;

  [[nodiscard]] std::int64_t LocalSeconds() const { return seconds + utcOffset; }
  [[nodiscard]] std::int64_t Day() const { return LocalSeconds() / kSecondsPerDay; }
};

}  // namespace sandbox
