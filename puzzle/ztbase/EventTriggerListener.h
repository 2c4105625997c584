#pragma once

#include <utility>

#include "engine/input/PointerListener.h"
#include "puzzle/ztbase/SysBase.h"

namespace ZTBASE {

/// The pointer notices of one UI object, as callbacks.
class EventTriggerListener : public PointerListener {
 public:
  using VoidDelegate = Callback<Node&>;
  using DragDelegate = Callback<Node&, const PointerEvent&>;

  /// The object's listener, added to it when it has none.
  static EventTriggerListener& Get(Node& obj) { return obj.GetOrAdd<EventTriggerListener>(); }
};

struct ButtonClickHelper {
  static void AddClickEvent(Node& obj, EventTriggerListener::VoidDelegate callBack) {
    EventTriggerListener::Get(obj).onClick.Add(std::move(callBack));
  }
  static void AddPointEnter(Node& obj, EventTriggerListener::VoidDelegate callBack) {
    EventTriggerListener::Get(obj).onEnter.Add(std::move(callBack));
  }
};

/// The press effect of the game's buttons.
using ButtonScale = PressScale;

}  // namespace ZTBASE
