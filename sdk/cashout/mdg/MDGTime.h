#pragma once

#include <optional>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/DateTime.h"

namespace Quobin::SDK {

/// The three-day gift's clock: the server's time, from its latest login and on by the boot clock, told each second
/// while the app runs and once on its return. Setting the device's clock gains nothing.
class MDGTime : public engine::Component {
 public:
  static MDGTime& Inst();

  /// Lets the next login start the clock.
  void Init();
  /// Told the time at the start, and then each second.
  void AddListener(engine::Callback<DateTime> cb) { m_TimeListener.Add(std::move(cb)); }
  void Close() { m_Interval.Stop(); }

  /// Nothing until the clock has started.
  std::optional<DateTime> CurTime;

 private:
  void ServerTimeCallback();
  /// The game's time stands still in the background; the boot clock tells how long the app was away.
  void CatchUp();
  void Step();
  engine::Routine Tick();

  engine::Signal<DateTime> m_TimeListener;
  engine::RoutineHandle m_Interval;
};

/// Such as "71:05:09". What is left of a time that has passed is "0:00:00".
[[nodiscard]] std::string CountdownText(double seconds);

}  // namespace Quobin::SDK
