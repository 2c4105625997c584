#pragma once

#include "engine/input/PointerListener.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Takes every pointer event on its node, so that a drag does not reach a list around it.
class EventTriggerListener : public PointerListener {
 public:
  using VoidDelegate = Callback<Node&>;
  using DragDelegate = Callback<Node&, const PointerEvent&>;

  static EventTriggerListener& Get(Node& go) { return go.GetOrAdd<EventTriggerListener>(); }
};

/// Takes clicks only: for the rows of a list.
class PointerClickListener : public ClickListener {
 public:
  using VoidDelegate = Callback<Node&>;

  static PointerClickListener& Get(Node& go) { return go.GetOrAdd<PointerClickListener>(); }
};

/// Templates know it as `PressScale`.
using ButtonScale = PressScale;

class ButtonClickHelper {
 public:
  static void AddClickEvent(const Ref<Node>& go, EventTriggerListener::VoidDelegate callBack);
  static void AddOnlyClickEvent(const Ref<Node>& go, PointerClickListener::VoidDelegate callBack);
};

}  // namespace Quobin::SDK
