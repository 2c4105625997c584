#include "sdk/framework/util/ServerClock.h"

#include <cmath>
#include <cstdlib>

namespace Quobin::SDK {
namespace {

constexpr std::int64_t kMsPerDay = 24 * 3600 * 1000;
/// Zones and their summer times differ from UTC by whole quarter hours.
constexpr std::int64_t kOffsetStepMs = 15 * 60 * 1000;
/// A reply late by more than this is not sure enough to move the clock.
constexpr std::int64_t kLatenessMs = 5 * 60 * 1000;

}  // namespace

void ServerClock::Set(DateTime serverNow) {
  m_atLogin = serverNow;
  m_shiftMs = 0;
  m_sinceLogin.Start();
}

bool ServerClock::LearnDayEnd(std::int64_t secondsLeft) {
  const auto now = Now();
  if (!now || secondsLeft <= 0 || secondsLeft > kMsPerDay / 1000) return false;
  const std::int64_t toldMs = kMsPerDay - secondsLeft * 1000;
  std::int64_t differenceMs = toldMs - (now->ms - DayOf(*now) * kMsPerDay);
  // Across midnight one side has begun a day that the other has not.
  if (differenceMs > kMsPerDay / 2) differenceMs -= kMsPerDay;
  if (differenceMs < -kMsPerDay / 2) differenceMs += kMsPerDay;
  const std::int64_t shiftMs = std::llround(static_cast<double>(differenceMs) / kOffsetStepMs) * kOffsetStepMs;
  if (shiftMs == 0 || std::llabs(differenceMs - shiftMs) > kLatenessMs) return false;
  m_atLogin->ms += shiftMs;
  m_shiftMs += shiftMs;
  return true;
}

std::optional<double> ServerClock::SecondsToMidnight() const {
  const auto now = Now();
  if (!now) return std::nullopt;
  return static_cast<double>((DayOf(*now) + 1) * kMsPerDay - now->ms) / 1000;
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
