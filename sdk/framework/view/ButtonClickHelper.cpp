#include "sdk/framework/view/ButtonClickHelper.h"

namespace Quobin::SDK {

void ButtonClickHelper::AddClickEvent(const Ref<Node>& go, EventTriggerListener::VoidDelegate callBack) {
  EventTriggerListener::Get(*go).onClick.Add(std::move(callBack));
}

void ButtonClickHelper::AddOnlyClickEvent(const Ref<Node>& go, PointerClickListener::VoidDelegate callBack) {
  PointerClickListener::Get(*go).onClick.Add(std::move(callBack));
}

}  // namespace Quobin::SDK
