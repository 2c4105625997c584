#pragma once

#include <cstdint>
#include <optional>

#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK {

/// Tells when the device's date has changed: at midnight while the app runs, or on its return to the front. What a
/// feature fetched for one day is stale on the next, and the game's clocks do not run in the background.
class DayWatch : public Singletion<DayWatch> {
 public:
  /// The local date as a count of days since 1970-01-01.
  [[nodiscard]] static std::int64_t Today();

  /// Compares the date with the one seen last, and tells `newDay` of a change either way: a clock set back across
  /// midnight makes yesterday's answers as stale as tomorrow does.
  void Check();

  engine::Signal<> newDay;

 private:
  std::optional<std::int64_t> m_seen;
};

}  // namespace Quobin::SDK
