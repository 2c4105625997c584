#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

class Component;
struct RoutineState;

/// What a routine waits for with `co_await`. Every wait lasts at least to the next frame.
struct Wait {
  double seconds = 0;
  bool realTime = false;
};
[[nodiscard]] inline Wait Seconds(double seconds) { return {seconds, false}; }
[[nodiscard]] inline Wait RealSeconds(double seconds) { return {seconds, true}; }
[[nodiscard]] inline Wait NextFrame() { return {}; }

/// A timed routine: a coroutine that awaits `Seconds`, `RealSeconds`, `NextFrame` or another routine. It does nothing
/// until `Component::StartRoutine` runs it. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

    RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (m_coroutine) m_coroutine.destroy();
  }

 private:
  friend struct RoutineState;
  explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

  Coroutine m_coroutine;
};

/// A weak handle to a started routine; an empty or finished one ignores `Stop`.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  void Stop();
  [[nodiscard]] bool IsRunning() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

  std::weak_ptr<RoutineState> m_state;
};

/// Runs the routines, in the order in which they were started.
class Scheduler {
 public:
  static Scheduler& Inst();

  /// Runs `routine` up to its first wait. Without a host it lasts until it ends, is stopped or the app quits.
  RoutineHandle Start(Routine routine, const Component* host = nullptr);
  void StopAll(const Component& host);
  void Step();

 private:
  std::vector<std::shared_ptr<RoutineState>> m_routines;
};

/// A routine that waits and then calls `action`.
Routine Delayed(Wait wait, Action action);

/// Calls `action` on the main thread after this much real time. Bind it to its owner with `WhileAlive`.
RoutineHandle AfterRealTime(double seconds, Action action);

}  // namespace engine
