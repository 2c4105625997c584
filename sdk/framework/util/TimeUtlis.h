#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Waits. The routines run on game time and do nothing until a component starts them.
class TimeUtlis {
 public:
  static engine::Routine Delay(float length, engine::Action action);
  /// A tenth of a second.
  static engine::Routine Delay(engine::Action action);
  /// Calls `fail` after each second, until `time` is reached: then `sucess`.
  static engine::Routine Wait(float time, engine::Action sucess, engine::Action fail);

  /// Starts at once and cannot be cancelled: `act(false)` after each second of real time, until `time` is reached:
  /// then `act(true)`. Time in the background counts as one second at most.
  static void Wait(float time, engine::Callback<bool> act);
};

}  // namespace Quobin::SDK
