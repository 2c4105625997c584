/*
 * Shows whether a spin can be had, and draws the eye to the button while it waits. showBreath
 * fades the button, its label and the video mark, and after three idle seconds PointAtIt sends a
 * finger along a looping path. Every call first stops what the last one started, so repeated calls
 * do not pile up but begin the idle time anew.
 */
#include "sdk/games/shared/SpinButton.h"

#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/framework/view/FadeTween.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kBreathSeconds = 1, kBreathAlpha = .5f;
constexpr float kIdleSeconds = 3, kFingerDelay = .5f, kFingerSeconds = 1.5f;
constexpr Vec2 kFingerStart{862, 144}, kFingerBend{378, 63}, kFingerEnd{138, -79};

}  // namespace

void SpinButton::OnCreate() {
  btnSpinTip = &GetNode().At<Text>("tip");
  btnSpinVideo = &GetNode().At("video");
  mBtnFinger = &GetNode().At("finger");
  mBtnFinger->SetActive(false);
}

void SpinButton::SetState(bool withVideo, bool spent) {
  btnSpinVideo->SetActive(withVideo);
  btnSpinTip->SetText(withVideo ? "  SPIN" : "SPIN");
  GetNode().Require<CanvasGroup>().grey = spent;
  GetNode().Require<Button>().interactable = !spent;
}

void SpinButton::showBreath(bool show) {
  for (Node* part : {&GetNode(), &btnSpinTip->GetNode(), btnSpinVideo.Get()}) {
    FadeTween& fade = part->GetOrAdd<FadeTween>();
    fade.Stop();
    fade.duration = kBreathSeconds;
    if (show) fade.Play(kBreathAlpha, true, 0);
  }
  // The wait must stop too, or the finger could still appear after a tap.
  m_fingerWait.Stop();
  fingerTween.Kill();
  mBtnFinger->SetActive(false);
  if (show) m_fingerWait = After(RealSeconds(kIdleSeconds), [this] { PointAtIt(); });
}

void SpinButton::PointAtIt() {
  // The path below names only the bend and the end, so the start must be set first.
  mBtnFinger->SetLocalPosition(kFingerStart);
  mBtnFinger->SetActive(true);
  fingerTween =
      Tween::LocalPath(*mBtnFinger, {kFingerBend, kFingerEnd}, kFingerSeconds).SetDelay(kFingerDelay).SetLoops(-1);
}

}  // namespace Quobin::SDK
