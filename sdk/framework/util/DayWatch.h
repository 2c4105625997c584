#pragma once

#include <cstdint>
#include <optional>

#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK {

/// Tells when a new day has come: the device's date has changed, at midnight while the app runs or on its return to
/// the front, or the server's has. The two part ways after a change of zone or of summer time, or a clock set within
/// the day, and the server's is the one that decides what it offers. What a feature fetched for one day is stale on
/// the next, and the game's clocks do not run in the background.
class DayWatch : public Singletion<DayWatch> {
 public:
  /// The local date as a count of days since 1970-01-01.
  [[nodiscard]] static std::int64_t Today();

  /// Compares both dates with the ones seen last, and tells `newDay` of a change either way: a clock set back across
  /// midnight makes yesterday's answers as stale as tomorrow does.
  void Check();
  /// How many new days have been told so far. What was fetched under another count is stale.
  [[nodiscard]] std::int64_t Turns() const { return m_turns; }

  engine::Signal<> newDay;

 private:
  std::optional<std::int64_t> m_seen, m_serverSeen;
  std::int64_t m_turns = 0;
};

}  // namespace Quobin::SDK
