#include "sdk/framework/util/ServerClock.h"

#include <cmath>

namespace Quobin::SDK {
namespace {

constexpr std::int64_t kMsPerDay = 24 * 3600 * 1000;

}  // namespace

void ServerClock::Set(DateTime serverNow) {
  m_atLogin = serverNow;
  m_sinceLogin.Start();
}

std::optional<DateTime> ServerClock::Now() const {
  if (!m_atLogin) return std::nullopt;
  return DateTime{m_atLogin->ms + std::llround(m_sinceLogin.Seconds() * 1000)};
}

std::optional<DateTime> ServerClock::WholeSeconds() const {
  if (!m_atLogin) return std::nullopt;
  return m_atLogin->AddSeconds(std::floor(m_sinceLogin.Seconds() + engine::kTimeSlack));
}

std::optional<std::int64_t> ServerClock::Today() const {
  const auto now = Now();
  if (!now) return std::nullopt;
  return DayOf(*now);
}

std::int64_t DayOf(DateTime time) { return time.ms >= 0 ? time.ms / kMsPerDay : (time.ms - kMsPerDay + 1) / kMsPerDay; }

}  // namespace Quobin::SDK
