/*
 * Drives coroutines frame by frame. The scheduler owns a state for each started routine, and
 * handles only watch it. Resume runs the innermost coroutine of the state's stack; its co_await
 * lands in await_transform, which either notes when to wake or pushes an inner routine. Step
 * resumes what is due, then frees what is over.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/time/Clock.h"

namespace engine {

struct RoutineState {
  [[nodiscard]] bool IsOver() const { return stopped || stack.empty(); }

  [[nodiscard]] bool IsDue(const Clock& clock) const {
    // The frame test keeps a wait of zero seconds from ending in the frame that began it.
    return clock.Frame() > waitFrame && (realTime ? clock.RealTime() : clock.Time()) + kTimeSlack >= wakeAt;
  }

  void Resume() {
    for (waiting = false; !waiting && !IsOver();) {
      // The handle is copied because the coroutine may push onto the stack while it runs, which
      // can move the elements. The loop starts a pushed routine at once, and goes on with the
      // outer one as soon as the inner is done.
      const Routine::Coroutine innermost = stack.back().m_coroutine;
      innermost.promise().state = this;
      innermost.resume();
      if (innermost.done()) stack.pop_back();
    }
  }

  /// The started routine, then those it is waiting on.
  std::vector<Routine> stack;
  const Component* host = nullptr;
  double wakeAt = 0;
  std::int64_t waitFrame = 0;
  bool realTime = false, waiting = false, stopped = false;
};

void Routine::promise_type::unhandled_exception() {
  // Stops the whole stack, so that the outer routines do not go on as if the inner one had
  // finished.
  state->stopped = true;
  Guarded([] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  const Clock& clock = Clock::Inst();
  state->waiting = true;
  state->realTime = wait.realTime;
  state->wakeAt = (wait.realTime ? clock.RealTime() : clock.Time()) + wait.seconds;
  state->waitFrame = clock.Frame();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  state->stack.push_back(std::move(inner));
  return {};
}

void RoutineHandle::Stop() {
  if (const auto state = m_state.lock()) state->stopped = true;
}

bool RoutineHandle::IsRunning() const {
  const auto state = m_state.lock();
  return state && !state->IsOver();
}

Scheduler& Scheduler::Inst() { return Single<Scheduler>(); }

RoutineHandle Scheduler::Start(Routine routine, const Component* host) {
  const auto state = m_routines.emplace_back(std::make_shared<RoutineState>());
  state->stack.push_back(std::move(routine));
  // Set before the first run, so that a StopAll from inside the routine finds it.
  state->host = host;
  state->Resume();
  return RoutineHandle(state);
}

void Scheduler::StopAll(const Component& host) {
  for (const auto& state : m_routines) state->stopped |= state->host == &host;
}

void Scheduler::Step() {
  const Clock& clock = Clock::Inst();
  // By index, since routines start others. A stopped one may be the one that is running, so it is freed only below.
  for (std::size_t i = 0; i < m_routines.size(); ++i) {
    if (RoutineState& state = *m_routines[i]; state.IsDue(clock)) state.Resume();
  }
  // Holds the finished states until m_routines has no null entries left, since destroying a
  // coroutine runs the destructors of its locals, which may call back into the scheduler.
  std::vector<std::shared_ptr<RoutineState>> over;
  for (auto& state : m_routines) {
    if (state->IsOver()) over.push_back(std::move(state));
  }
  std::erase(m_routines, nullptr);
}

Routine Delayed(Wait wait, Action action) {
  co_await wait;
  action();
}

RoutineHandle AfterRealTime(double seconds, Action action) {
  return Scheduler::Inst().Start(Delayed(RealSeconds(seconds), std::move(action)));
}

}  // namespace engine
