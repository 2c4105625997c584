/*
 * Gives a widget scale 1 before the shared helper resets its rect transform.
 */
#include "sdk/framework/view/BaseWidget.h"

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::View {

using namespace engine;

void BaseWidget::CoverScreen(Node& widget) {
  widget.SetScale(1);
  GameUtils::resetRectTransform(widget);
}

}  // namespace Quobin::SDK::View
