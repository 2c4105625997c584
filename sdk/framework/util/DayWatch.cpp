#include "sdk/framework/util/DayWatch.h"

#include <utility>

#include "engine/time/Clock.h"

namespace Quobin::SDK {
namespace {

constexpr std::int64_t kMsPerDay = 24 * 3600 * 1000;

}  // namespace

std::int64_t DayWatch::Today() {
  const std::int64_t ms = engine::Clock::Inst().LocalNowMs();
  return ms >= 0 ? ms / kMsPerDay : (ms - kMsPerDay + 1) / kMsPerDay;
}

void DayWatch::Check() {
  const std::int64_t today = Today();
  if (std::exchange(m_seen, today).value_or(today) != today) newDay();
}

}  // namespace Quobin::SDK
