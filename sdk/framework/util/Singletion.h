#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The base of a service with one instance a run, made on first use. Main thread only.
template <class T>
class Singletion : public engine::Object {
 public:
  static T& Inst() { return engine::Single<T>(); }
  static T& getInstance() { return Inst(); }
  /// The next `Inst` makes a new one.
  virtual void Dispose() { engine::DropSingle<T>(); }

  /// Calls `act` after this many seconds of real time, cut to whole milliseconds.
  static void Wait(float time, engine::Action act) {
    engine::AfterRealTime(static_cast<double>(static_cast<std::int64_t>(time * 1000)) / 1000, std::move(act));
  }
};

/// The one `T` of the scene, which sets `Instance<T>()` when it is created. Where no template has placed one, it gets
/// a node of its own.
template <std::derived_from<engine::Component> T>
T& SceneSingle() {
  T* placed = engine::Instance<T>();
  return placed ? *placed : engine::Node::Create(std::string(engine::TypeName<T>())).Add<T>();
}

}  // namespace Quobin::SDK
