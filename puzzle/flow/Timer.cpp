/*
 * Counts frame time for plain objects and calls an action at the end of each period. A timer lists
 * itself with TimerManager when made; the manager's Update then feeds it both game and real time
 * while it runs.
 */
#include "puzzle/flow/Timer.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace HXGame {

using namespace engine;

Timer::Timer(float duration, int repeat, Action action, bool unscale)
    : duration(duration), repeat(repeat), action(std::move(action)), unscale(unscale) {
  TimerManager::Instance().AddTimer(*this);
}

// Clears the time and the count, whereas Resume goes on from where Pause left them.
void Timer::Start() {
  if (isRuning) return;
  deltaTime = 0;
  repeatCount = 0;
  isRuning = true;
}

void Timer::Reset(float newDuration, int newRepeat, Action newAction, bool newUnscale) {
  isRuning = false;
  duration = newDuration;
  repeat = newRepeat;
  action = std::move(newAction);
  unscale = newUnscale;
}

void Timer::Destroy() {
  isRuning = false;
  TimerManager::Instance().RemoveTimer(*this);
}

void Timer::Run(float _detalTime, float _unscaleDeltaTime) {
  deltaTime += unscale ? _unscaleDeltaTime : _detalTime;
  if (deltaTime + kTimeSlack < duration) return;
  ++repeatCount;
  // With a repeat of 2 the action runs after periods one and two, and the third only stops the
  // timer; 0 never runs it.
  if (repeat >= 0 && repeatCount > repeat) return Stop();
  // The action comes last, since it may drop this timer.
  deltaTime -= duration;
  action();
}

TimerManager& TimerManager::Instance() {
  auto& instance = engine::Instance<TimerManager>();
  if (!instance) instance = Node::Create("TimerManager").Add<TimerManager>();
  return *instance;
}

void TimerManager::AddTimer(Timer& timer) {
  if (std::ranges::find(timers, &timer, &Ref<Timer>::Get) == timers.end()) timers.emplace_back(timer);
}

void TimerManager::RemoveTimer(Timer& timer) {
  // Only emptied here, so that a removal during `Update` makes it skip no other timer.
  const auto listed = std::ranges::find(timers, &timer, &Ref<Timer>::Get);
  if (listed != timers.end()) *listed = nullptr;
}

void TimerManager::Update() {
  std::erase_if(timers, [](const Ref<Timer>& timer) { return !timer; });
  const Clock& clock = Clock::Inst();
  // Goes by index, because an action may add a timer and so move the vector's storage.
  for (std::size_t i = 0; i < timers.size(); ++i) {
    if (Timer* timer = timers[i]; timer && timer->IsRuning()) timer->Run(clock.DeltaTime(), clock.RealDeltaTime());
  }
}

}  // namespace HXGame
