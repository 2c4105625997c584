/*
 * Hooks callbacks to the pointer listeners of a node, each created on first use by its `Get`.
 * `ButtonScale` subscribes when it starts, and its two handlers then tween the node between the
 * pressed and the normal size.
 */
#include "sdk/framework/view/ButtonClickHelper.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

namespace Quobin::SDK {

using namespace engine;

void ButtonScale::Bind(Fields& fields) { ENGINE_BIND(fields, pressScale, normalScale, duration); }

void ButtonScale::OnStart() {
  EventTriggerListener& listener = EventTriggerListener::Get(GetNode());
  listener.onDown.Add(WhileAlive(&ButtonScale::OnDown));
  listener.onUp.Add(WhileAlive(&ButtonScale::OnUp));
}

// A press during a running scale starts another from the size the node has reached.
void ButtonScale::OnDown(Node& go) { Tween::Scale(go, pressScale, duration); }

void ButtonScale::OnUp(Node& go) { Tween::Scale(go, normalScale, duration); }

void ButtonClickHelper::AddClickEvent(const Ref<Node>& go, EventTriggerListener::VoidDelegate callBack) {
  EventTriggerListener::Get(*go).onClick.Add(std::move(callBack));
}

// Adds no `EventTriggerListener`, so unlike `AddClickEvent` it leaves drags to a list around the
// node.
void ButtonClickHelper::AddOnlyClickEvent(const Ref<Node>& go, PointerClickListener::VoidDelegate callBack) {
  PointerClickListener::Get(*go).onClick.Add(std::move(callBack));
}

}  // namespace Quobin::SDK
