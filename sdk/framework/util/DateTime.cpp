/*
 * Converts between clock readings, kept as milliseconds since 1970, and calendar text or dates.
 * The date library does the calendar arithmetic, and the engine's clock supplies the present.
 */
#include "sdk/framework/util/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/time/Clock.h"

namespace Quobin::SDK {
namespace {

using Instant = date::sys_time<std::chrono::milliseconds>;

/// The years 1 and 9999. Sums stop here, so that a span from outside cannot overflow.
constexpr double kEarliestMs = -62'135'596'800'000., kLatestMs = 253'402'300'799'999.;

Instant InstantOf(DateTime time) { return Instant(std::chrono::milliseconds(time.ms)); }
DateTime ReadingOf(Instant instant) { return {instant.time_since_epoch().count()}; }

}  // namespace

DateTime DateTime::Now() { return {engine::Clock::Inst().LocalNowMs()}; }
DateTime DateTime::UtcNow() { return {engine::Clock::Inst().UtcNowMs()}; }

std::optional<DateTime> DateTime::Parse(std::string_view text, const char* format) {
  // Not date::from_stream, which rounds an uninitialised number when a text ends before its seconds.
  const std::string whole(text);
  std::tm read{};
  // strptime returns where it stopped, or null on a mismatch, so text left over after the format
  // is refused too.
  if (strptime(whole.c_str(), format, &read) != whole.c_str() + whole.size()) return std::nullopt;
  const auto day = date::year(read.tm_year + 1900) / (read.tm_mon + 1) / read.tm_mday;
  // strptime accepts a day up to 31 in any month; this turns away dates such as February 30.
  if (!day.ok()) return std::nullopt;
  return ReadingOf(date::sys_days(day) + std::chrono::seconds((read.tm_hour * 60 + read.tm_min) * 60 + read.tm_sec));
}

std::string DateTime::ToString(const char* format) const {
  // Whole seconds keep a fraction out of "%T". Flooring goes back in time before 1970 too: -1 ms
  // prints as 1969-12-31 23:59:59.
  return date::format(format, date::floor<std::chrono::seconds>(InstantOf(*this)));
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {std::llround(std::clamp(static_cast<double>(ms) + seconds * 1000, kEarliestMs, kLatestMs))};
}

DateTime DateTime::Date() const { return ReadingOf(date::floor<date::days>(InstantOf(*this))); }

}  // namespace Quobin::SDK
