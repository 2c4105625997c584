/*
 * Scrolls a reel by animating one float on its material. The offset counts turns of the strip, so
 * its fraction picks the symbol in view and whole numbers look alike. `Init` must come first, as
 * it loads the material that the others read and write. Free spin, landing and early halt all go
 * through `ScrollTo`, which cancels a pending loop start and the running tween, so two motions
 * never write the offset together.
 */
#include "sdk/games/slot/SlotItem.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kOffset = "_Number";
constexpr float kTurns = 10, kSecondsPerTurn = .3f;
constexpr float kSoundLead = .3f, kHaltSeconds = .1f;

}  // namespace

void SlotItem::Init(SpritePtr tex, const ReelRules::Positions& position) {
  iconPositions = position;
  // The drawn offset starts equal to the material's, so the first frame has no smear.
  m_drawnOffset = position[Random::Inst().Range(0, ReelRules::kSymbols)];
  imgScrollMatrial = Resources::LoadMaterial("Slot/Material/slotmat1");
  imgScrollMatrial->SetTexture("_MainTex", std::move(tex));
  imgScrollMatrial->SetFloat(kOffset, m_drawnOffset);
  GetNode().Require<Image>().material = imgScrollMatrial;
}

void SlotItem::LoopScroll(float delay) {
  m_loopStart = DelayRun(
      delay, [this] { ScrollTo(Offset() + kTurns, kTurns * kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(-1); });
}

void SlotItem::ScorllSlot(int num, float delay, Action callBack) {
  const float position = iconPositions.at(num - 1);
  // With offset 3.4, position .25 and delay .5, the target is 3 + 10 + .25 = 13.25 and the motion
  // lasts 10.25 * .3 + .5 = 3.575 seconds. It starts at .5 and ends at 4.075, and the sound comes
  // at 3.775.
  const float target = std::nearbyint(Offset()) + kTurns + position;
  QBDebug::LogFormat("SlotItem->num = {}  value = {}  newNum = {}", ColorType::Slot, num, position, target);

  const float seconds = (position + kTurns) * kSecondsPerTurn + delay;
  const auto stopped = [this, target, callBack] {
    // One whole turn back shows the same symbol and keeps the offset small.
    if (target >= 1) imgScrollMatrial->SetFloat(kOffset, target - 1);
    callBack();
  };
  Tween::Delay(*this, delay, [this, target, seconds, stopped] { ScrollTo(target, seconds).OnComplete(stopped); });
  Tween::Delay(*this, delay + seconds - kSoundLead, [] { QBAudio::Ins().Play2DSound(QBAudioRes::GameSlotStop()); });
}

void SlotItem::KillTween() { ScrollTo(ReelRules::NextSymbol(iconPositions, Offset()), kHaltSeconds); }

// The strip is smeared over the way it has come since the last frame, or it would flicker at speed.
void SlotItem::LateUpdate() {
  if (!imgScrollMatrial) return;
  // The remainder drops whole turns, so stepping from 13.25 back to 12.25 gives a smear of 0.
  imgScrollMatrial->SetFloat("_Smear", std::remainder(Offset() - m_drawnOffset, 1.f));
  m_drawnOffset = Offset();
}

float SlotItem::Offset() const { return imgScrollMatrial->GetFloat(kOffset); }

Tween SlotItem::ScrollTo(float offset, float seconds) {
  m_loopStart.Stop();
  tween.Kill();
  tween = Tween::Value(*this, Offset(), offset, seconds, [this](float at) { imgScrollMatrial->SetFloat(kOffset, at); });
  return tween;
}

}  // namespace Quobin::SDK
