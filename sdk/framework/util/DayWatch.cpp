/*
 * Compares the device's and the server's dates with those of the last check, and signals a change
 * in either.
 */
#include "sdk/framework/util/DayWatch.h"

#include <utility>

#include "sdk/framework/util/ServerClock.h"

namespace Quobin::SDK {

std::int64_t DayWatch::Today() { return DayOf(DateTime::Now()); }

void DayWatch::Check() {
  const std::int64_t today = Today();
  const std::optional<std::int64_t> serverToday = ServerClock::Inst().Today();
  // The first check compares today with itself, so it tells nothing.
  const bool localTurned = std::exchange(m_seen, today).value_or(today) != today;
  // The first login only makes the server's date known.
  const auto serverSeen = std::exchange(m_serverSeen, serverToday);
  const bool serverTurned = serverSeen && serverToday && *serverSeen != *serverToday;
  if (!localTurned && !serverTurned) return;
  // Counted before the signal, so listeners already see the new count.
  ++m_turns;
  newDay();
}

}  // namespace Quobin::SDK
