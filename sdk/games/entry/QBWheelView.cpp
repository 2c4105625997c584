#include "sdk/games/entry/QBWheelView.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

using namespace engine;

void QBWheelView::Bind(Fields& fields) { ENGINE_BIND(fields, mOpenBtn, mPoint); }

void QBWheelView::OnCreate() {
  mOpenBtn->onClick.Add(WhileAlive(&QBWheelView::OnOpenBtnClick));
  const auto turn = [this](float degrees) { mPoint->SetRotation(-std::round(degrees)); };
  Tween::Value(*this, 0, 360, 1, turn).SetEase(Ease::Linear).SetLoops(-1);
}

void QBWheelView::OnOpenBtnClick() { QBSDK::Turntable::Show(std::make_shared<ViewImp>()); }

}  // namespace Quobin::SDK
