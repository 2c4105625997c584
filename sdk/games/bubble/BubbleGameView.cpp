/*
 * Shows the bubble at a screen point, with a pointing finger and a rippling ring over it the first
 * time. The bubble and the ring share one click handler, which passes the delegate kept by Show to
 * the controller and then hides the window.
 */
#include "sdk/games/bubble/BubbleGameView.h"

#include "engine/motion/Tween.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/games/bubble/BubbleGameController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kGuideShownKey = "GameBubblePlayFirst";
constexpr Vec2 kFingerOffset{128.4f, -134.4f};
constexpr float kRingDelay = .25f, kRingSeconds = 1, kRingScale = 6, kRingAlpha = .5f;

}  // namespace

void BubbleGameView::OnCreate() {
  bobblePanel = &GetNode().At("PanelBubble");
  btnBubble = &bobblePanel->At("btn_bubble");
  bobbleGuidePanel = &GetNode().At("PanelBubbleGuide");
  btnGuide = &bobbleGuidePanel->At("quan");
  finger = &bobbleGuidePanel->At("finger");
  for (const Ref<Node>& button : {btnBubble, btnGuide}) {
    button->Require<Button>().onClick.Add(WhileAlive(&BubbleGameView::OnUnlockBoxBtnClick));
  }
}

void BubbleGameView::Show(Vec2 position, const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  AppsFlyerEventTracker::Track(eventGameTrack::foam_redui_uidisplay);
  // A window shown again may still have the guide open from before.
  bobbleGuidePanel->SetActive(false);
  SetPosition(position);
  if (Preferences::Inst().GetInt(kGuideShownKey) == 0) {
    // Stored before the guide plays, so a guide that is cut short does not come back.
    Preferences::Inst().SetInt(kGuideShownKey, 1);
    ShowGuide();
  }
  bobblePanel->SetActive(true);
}

void BubbleGameView::SetPosition(Vec2 position) {
  for (const Ref<Node>& node : {btnBubble, btnGuide, finger}) node->SetScreenPosition(position);
  // The offset is in local units and is added after the finger has been put on the bubble, so
  // repeated calls do not add up.
  finger->SetLocalPosition(finger->LocalPosition() + kFingerOffset);
}

void BubbleGameView::ShowGuide() {
  bobbleGuidePanel->SetActive(true);
  btnGuide->SetActive(false);
  Tween::Delay(*btnGuide, kRingDelay, [this] { btnGuide->SetActive(true); });
  // The ripple grows, not the ring, whose touches stay where the bubble is.
  const auto ripple = [ring = Ref<Node>(btnGuide->At("ripple"))](float spread) {
    // Halfway, at a spread of 0.5, the ripple has a scale of 3.5 and an alpha of 0.25; at 1 it has
    // faded out.
    ring->SetScale(1 + (kRingScale - 1) * spread);
    ring->Require<Image>().SetAlpha(kRingAlpha * (1 - spread));
  };
  Tween::Value(*btnGuide, 0, 1, kRingSeconds, ripple).SetEase(Ease::OutCirc).SetDelay(kRingDelay).SetLoops(-1);
}

void BubbleGameView::OnUnlockBoxBtnClick() {
  bobbleGuidePanel->SetActive(false);
  AppsFlyerEventTracker::Track(eventGameTrack::foam_palyableui_playclick);
  Global::GetController<BubbleGameController>()->OpenBox(mViewImp);
  // Opening the box may destroy this view, so it is checked before it is touched again.
  if (IsAlive()) Hide();
}

}  // namespace Quobin::SDK
