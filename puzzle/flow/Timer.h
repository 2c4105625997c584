#pragma once

#include <vector>

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A repeating timer for plain objects. It is made stopped, and ends with its owner.
class Timer : public engine::Object {
 public:
  /// A negative `repeat` runs without end. With `unscale` it counts real time instead of game time.
  Timer(float duration, int repeat, engine::Action action, bool unscale);

  /// Counts from the beginning, unless it is running.
  void Start();
  void Stop() { isRuning = false; }
  void Pause() { isRuning = false; }
  void Resume() { isRuning = true; }
  /// Stops it and replaces its settings.
  void Reset(float duration, int repeat, engine::Action action, bool unscale);
  /// Stops it for good.
  void Destroy();
  [[nodiscard]] bool IsRuning() const { return isRuning; }

  /// Counts one frame, in which at most one period ends.
  void Run(float _detalTime, float _unscaleDeltaTime);

 private:
  float duration;
  int repeat;
  engine::Action action;
  bool unscale;
  bool isRuning = false;
  double deltaTime = 0;
  int repeatCount = 0;
};

/// Ticks the running timers in every frame, in the order they were added.
class TimerManager : public engine::Component {
 public:
  /// Made on first use.
  static TimerManager& Instance();

  void AddTimer(Timer& timer);
  void RemoveTimer(Timer& timer);

  void Update() override;

 private:
  std::vector<engine::Ref<Timer>> timers;
};

}  // namespace HXGame
