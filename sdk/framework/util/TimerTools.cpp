/*
 * Runs one endless routine for each named counter, which adds a second to its map entry at every
 * tick. Stopping a counter takes out the entry and ends its routine.
 */
#include "sdk/framework/util/TimerTools.h"

#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK {

using namespace engine;

TimerTools& TimerTools::_ins() { return SceneSingle<TimerTools>(); }
void TimerTools::OnCreate() { Instance<TimerTools>() = this; }

void TimerTools::StartCountTime(const std::string& type) {
  // The entry must exist before the routine starts, because `Wait` looks it up with `at`, which
  // throws for a missing name.
  if (const auto [counter, isNew] = m_counters.try_emplace(type); isNew) {
    counter->second.routine = StartRoutine(Wait(type));
  }
}

void TimerTools::StopCountTime(const std::string& type, const Callback<int>& callback) {
  const int seconds = GetCountTime(type);
  // `GetCountTime` gives 0 for a missing counter too, so only this check keeps the callback from
  // being told 0.
  if (!m_counters.contains(type)) return;
  callback(seconds);
  // The callback may have stopped it itself.
  if (auto counter = m_counters.extract(type)) counter.mapped().routine.Stop();
}

int TimerTools::GetCountTime(const std::string& type) const {
  if (const auto counter = m_counters.find(type); counter != m_counters.end()) return counter->second.seconds;
  Log::Info("未查询到此字段");
  return 0;
}

// The name is taken by value because the routine outlives the call that started it.
Routine TimerTools::Wait(std::string type) {
  Log::Info("开始计时");
  for (;;) {
    ++m_counters.at(type).seconds;
    co_await Seconds(1);
  }
}

}  // namespace Quobin::SDK
