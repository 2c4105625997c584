#pragma once

#include "engine/input/PointerListener.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// Takes every pointer event on its node, so that a drag does not reach a list around it.
class EventTriggerListener : public engine::PointerListener {
 public:
  using VoidDelegate = engine::Callback<engine::Node&>;
  using DragDelegate = engine::Callback<engine::Node&, const engine::PointerEvent&>;

  static EventTriggerListener& Get(engine::Node& go) { return go.GetOrAdd<EventTriggerListener>(); }
};

/// Takes clicks only: for the rows of a list.
class PointerClickListener : public engine::ClickListener {
 public:
  using VoidDelegate = engine::Callback<engine::Node&>;

  static PointerClickListener& Get(engine::Node& go) { return go.GetOrAdd<PointerClickListener>(); }
};

/// Shrinks its node while a finger is on it. It listens through the node's `EventTriggerListener`, so a drag that
/// starts on it does not scroll a list around it: the rows of a list take the engine's `PressScale` instead. Templates
/// know it as `QBButtonScale`, apart from the game's own.
class ButtonScale : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void OnDown(engine::Node& go);
  void OnUp(engine::Node& go);

  engine::Vec2 pressScale{.8f}, normalScale{1};
  float duration = .2f;

 private:
  void OnStart() override;
};

class ButtonClickHelper {
 public:
  static void AddClickEvent(const engine::Ref<engine::Node>& go, EventTriggerListener::VoidDelegate callBack);
  static void AddOnlyClickEvent(const engine::Ref<engine::Node>& go, PointerClickListener::VoidDelegate callBack);
};

}  // namespace Quobin::SDK
