#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Actions delayed by real time, of which the latest can be cancelled.
class WaitTool {
 public:
  static void Wait(float time, engine::Action act);
  /// Cancels the latest wait only.
  static void RemoveAll();

 private:
  engine::RoutineHandle ins;
};

}  // namespace Quobin::SDK
