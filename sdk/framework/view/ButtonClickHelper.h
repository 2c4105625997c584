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

/// Shrinks its node while a finger is on it. It listens through the node's `EventTriggerListener`, so a drag that
/// starts on it does not scroll a list around it: the rows of a list take the engine's `PressScale` instead. Templates
/// know it as `QBButtonScale`, apart from the game's own.
class ButtonScale : public Component {
 public:
  void Bind(Fields& fields) override;
  void OnDown(Node& go);
  void OnUp(Node& go);

  Vec2 pressScale{.8f}, normalScale{1};
  float duration = .2f;

 private:
  void OnStart() override;
};

class ButtonClickHelper {
 public:
  static void AddClickEvent(const Ref<Node>& go, EventTriggerListener::VoidDelegate callBack);
  static void AddOnlyClickEvent(const Ref<Node>& go, PointerClickListener::VoidDelegate callBack);
};

}  // namespace Quobin::SDK
