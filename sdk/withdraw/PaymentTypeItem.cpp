/*
 * Makes one payment method selectable by a click on its node and reports the choice to the action
 * set by its owner.
 */
#include "sdk/withdraw/PaymentTypeItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/framework/view/ButtonClickHelper.h"

namespace Quobin::SDK {

using namespace engine;

void PaymentTypeItem::Bind(Fields& fields) { ENGINE_BIND(fields, toggle, typeImage, type); }

void PaymentTypeItem::OnCreate() {
  ButtonClickHelper::AddOnlyClickEvent(GetNode(), WhileAlive(&PaymentTypeItem::OnClicked));
}

bool PaymentTypeItem::isOn() const { return toggle->IsOn(); }

void PaymentTypeItem::isOn(bool on) { toggle->SetOn(on); }

const SpritePtr& PaymentTypeItem::GetSprite() const { return typeImage->GetSprite(); }

void PaymentTypeItem::OnClicked() {
  // A click never switches a chosen method off, and it reports a choice only when the choice
  // changes.
  if (isOn()) return;
  isOn(true);
  action(*this);
}

}  // namespace Quobin::SDK
