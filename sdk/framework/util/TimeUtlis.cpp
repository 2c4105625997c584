/*
 * Builds delays and repeated ticks as routines. Both forms of `Wait` share one counting loop and
 * differ in their tick, game time or real time, and in who starts it.
 */
#include "sdk/framework/util/TimeUtlis.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kShortDelay = .1f;

/// Counts ticks and not the clock, so a long pause is one tick.
Routine Count(Wait tick, float time, Callback<bool> act) {
  for (int count = 1;; ++count) {
    co_await tick;
    // A time of 2.5 gives false after ticks 1 and 2 and true after tick 3; zero or less still
    // waits for one tick.
    const bool done = time <= static_cast<float>(count);
    act(done);
    if (done) break;
  }
}

}  // namespace

Routine TimeUtlis::Delay(float length, Action action) { return Delayed(Seconds(length), std::move(action)); }
Routine TimeUtlis::Delay(Action action) { return Delay(kShortDelay, std::move(action)); }

Routine TimeUtlis::Wait(float time, Action sucess, Action fail) {
  return Count(Seconds(1), time, [sucess, fail](bool done) { done ? sucess() : fail(); });
}

void TimeUtlis::Wait(float time, Callback<bool> act) {
  Scheduler::Inst().Start(Count(RealSeconds(1), time, std::move(act)));
}

}  // namespace Quobin::SDK
