#pragma once

#include "engine/time/Clock.h"

namespace Quobin::SDK {

/// The time since it was started, through the background and the device's sleep too, on the boot clock: the player can
/// set the device's clock, and gains nothing by it.
class Stopwatch {
 public:
  Stopwatch() { Start(); }

  void Start() { m_boot = engine::Clock::Inst().BootTime(); }
  [[nodiscard]] double Seconds() const { return engine::Clock::Inst().BootTime() - m_boot; }

 private:
  double m_boot = 0;
};

}  // namespace Quobin::SDK
