#pragma once

#include <utility>

#include "engine/input/PointerListener.h"
#include "engine/motion/PressScale.h"
#include "puzzle/ztbase/SysBase.h"

namespace ZTBASE {

/// The pointer notices of one UI object, as callbacks.
class EventTriggerListener : public engine::PointerListener {
 public:
  using VoidDelegate = engine::Callback<engine::Node&>;
  using DragDelegate = engine::Callback<engine::Node&, const engine::PointerEvent&>;

  /// The object's listener, added to it when it has none.
  static EventTriggerListener& Get(engine::Node& obj) { return obj.GetOrAdd<EventTriggerListener>(); }
};

struct ButtonClickHelper {
  static void AddClickEvent(engine::Node& obj, EventTriggerListener::VoidDelegate callBack) {
    EventTriggerListener::Get(obj).onClick.Add(std::move(callBack));
  }
  static void AddPointEnter(engine::Node& obj, EventTriggerListener::VoidDelegate callBack) {
    EventTriggerListener::Get(obj).onEnter.Add(std::move(callBack));
  }
};

/// The press effect of the game's buttons.
using ButtonScale = engine::PressScale;

}  // namespace ZTBASE
