#include "sdk/games/entry/QBSlotView.h"

#include "engine/render/Material.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kOffset = "_Number";
constexpr float kRestSeconds = 1, kStepSeconds = .5f, kStep = .25f;

}  // namespace

QBSlotView::QBSlotView() : EntryIcon(&QBSDK::Slot::Show) {}

void QBSlotView::Bind(Fields& fields) {
  EntryIcon::Bind(fields);
  ENGINE_BIND(fields, mNum, value);
}

void QBSlotView::startDoScroll() {
  const auto scroll = [this](float offset) { mNum->material->SetFloat(kOffset, offset); };
  Tween::Value(*this, mNum->material->GetFloat(kOffset), value, kStepSeconds, scroll)
      .SetDelay(kRestSeconds)
      .SetEase(Ease::OutQuint)
      .OnComplete([this] {
        value += kStep;
        startDoScroll();
      });
}

}  // namespace Quobin::SDK
