#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/time/Clock.h"

namespace Quobin::SDK {

/// The time since it was started, through the background too. The real time misses what a sleeping phone sleeps; the
/// device's clock misses nothing, unless it was set back; so whichever saw more counts.
class Stopwatch {
 public:
  Stopwatch() { Start(); }

  void Start() {
    const engine::Clock& clock = engine::Clock::Inst();
    m_real = clock.RealTime();
    m_wallMs = clock.UtcNowMs();
  }
  [[nodiscard]] double Seconds() const {
    const engine::Clock& clock = engine::Clock::Inst();
    return std::max(clock.RealTime() - m_real, static_cast<double>(clock.UtcNowMs() - m_wallMs) / 1000);
  }

 private:
  double m_real = 0;
  std::int64_t m_wallMs = 0;
};

}  // namespace Quobin::SDK
