/*
 * Opens the wheel game on a tap and turns its pointer one full circle a second, in whole degrees.
 * A turn ends at the angle where it began, so the endless loop shows no jump.
 */
#include "sdk/games/entry/QBWheelView.h"

#include <cmath>

#include "engine/motion/Tween.h"

namespace Quobin::SDK {

using namespace engine;

QBWheelView::QBWheelView() : EntryIcon(&EntranceHooks::wheel) {}

void QBWheelView::Bind(Fields& fields) {
  EntryIcon::Bind(fields);
  ENGINE_BIND(fields, mPoint);
}

void QBWheelView::Animate() {
  const auto turn = [this](float degrees) { mPoint->SetRotation(-std::round(degrees)); };
  Tween::Value(*this, 0, 360, 1, turn).SetEase(Ease::Linear).SetLoops(-1);
}

}  // namespace Quobin::SDK
