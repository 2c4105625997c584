/*
 * Opens the slot game on a tap and keeps a reel stepping by shifting an offset in its material.
 * Each finished step raises the target by a quarter and starts the next.
 */
#include "sdk/games/entry/QBSlotView.h"

#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kOffset = "_Number";
constexpr float kRestSeconds = 1, kStepSeconds = .5f, kStep = .25f;

}  // namespace

QBSlotView::QBSlotView() : EntryIcon(&EntranceHooks::slot) {}

void QBSlotView::Bind(Fields& fields) {
  EntryIcon::Bind(fields);
  ENGINE_BIND(fields, mNum, value);
}

void QBSlotView::startDoScroll() {
  const auto scroll = [this](float offset) { mNum->material->SetFloat(kOffset, offset); };
  // Starts from the offset the material has now, so a step begins where the last one ended.
  Tween::Value(*this, mNum->material->GetFloat(kOffset), value, kStepSeconds, scroll)
      .SetDelay(kRestSeconds)
      .SetEase(Ease::OutQuint)
      .OnComplete([this] {
        value += kStep;
        startDoScroll();
      });
}

}  // namespace Quobin::SDK
