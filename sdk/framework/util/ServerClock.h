#pragma once

#include <optional>

#include "sdk/framework/util/DateTime.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/util/Stopwatch.h"

namespace Quobin::SDK {

/// The server's time, as its latest login told it and the boot clock has carried it on since. The device's clock plays
/// no part, so what runs on it cannot be hurried by setting that. The server's zone may go into or out of summer time
/// while the game runs: each reply that tells how long the server's day has left puts the clock right.
class ServerClock : public Singletion<ServerClock> {
 public:
  /// At each login, with the time in the server's zone that its reply gave.
  void Set(DateTime serverNow);
  /// With the seconds that a reply said were left of the server's day. A difference of whole quarter hours from this
  /// clock is a change of the server's offset from UTC, and is taken on; true if there was one.
  bool LearnDayEnd(std::int64_t secondsLeft);
  /// How far the changes of offset learned since the login have moved this clock, in milliseconds: the server's
  /// time as the login's zone would tell it is `Now()` less this.
  [[nodiscard]] std::int64_t ShiftSinceLogin() const { return m_shiftMs; }
  /// Seconds until the server's next midnight, as this clock has it; nothing before the first login.
  [[nodiscard]] std::optional<double> SecondsToMidnight() const;

  /// Nothing before the first login. `Now` is to the millisecond, `WholeSeconds` drops the rest of a second.
  [[nodiscard]] std::optional<DateTime> Now() const;
  [[nodiscard]] std::optional<DateTime> WholeSeconds() const;
  /// The server's date, as a count of days since 1970-01-01 in its zone.
  [[nodiscard]] std::optional<std::int64_t> Today() const;

 private:
  std::optional<DateTime> m_atLogin;
  Stopwatch m_sinceLogin;
  std::int64_t m_shiftMs = 0;
};

/// Days since 1970-01-01 of a reading of a local clock, earlier ones too.
[[nodiscard]] std::int64_t DayOf(DateTime time);

}  // namespace Quobin::SDK
