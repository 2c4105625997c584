#pragma once

#include <map>
#include <string>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Named counters of whole seconds of game time. A counter reads 1 as soon as it has started.
class TimerTools : public engine::Component {
 public:
  static TimerTools& _ins();

  /// Leaves a counter that exists as it is.
  void StartCountTime(const std::string& type);
  /// Tells `callback` the seconds and removes the counter; without one nothing is called.
  void StopCountTime(const std::string& type, const engine::Callback<int>& callback);
  [[nodiscard]] int GetCountTime(const std::string& type) const;

 private:
  struct Counter {
    int seconds = 0;
    engine::RoutineHandle routine;
  };

  void OnCreate() override;
  engine::Routine Wait(std::string type);

  std::map<std::string, Counter> m_counters;
};

}  // namespace Quobin::SDK
