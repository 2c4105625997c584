/*
 * Flies a tappable box along the path stored in the model, and closes the window when the flight
 * ends or the box is tapped. ShowBox starts the flight, then has Dress choose the picture and add
 * wing beats whose pace follows the flight's length. The motions sit together in m_motions, so
 * that a hold can pause and resume them as one.
 */
#include "sdk/games/floating/FloatGameView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/games/floating/FlightPath.h"
#include "sdk/games/floating/FloatGameController.h"
#include "sdk/games/shared/BoxGameController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kDefaultFlightSeconds = 20;
constexpr float kFlapsPerFlight = 30;
constexpr float kRightWingDegrees = 15, kLeftWingDegrees = -12;

Tween Flap(Node& wing, float degrees, float seconds) {
  // Starting at one extreme makes the yoyo swing evenly about zero: 15 gives -15 to 15 and back,
  // without end.
  wing.SetRotation(-degrees);
  return Tween::Rotate(wing, degrees, seconds).SetLoops(-1, Loop::Yoyo);
}

}  // namespace

void FloatGameView::OnCreate() {
  floatBox = &GetNode().At("FloatBox");
  leftWing = &floatBox->At("left");
  rightWing = &floatBox->At("right");
  bubble = &floatBox->At("FloatBox/bubble");
  mReward = &floatBox->At<Image>("FloatBox");
  floatBox->At<Button>("FloatBox").onClick.Add(WhileAlive(&FloatGameView::OnOpenBoxBtnClick));
}

void FloatGameView::ShowBox(float time, PathType type, const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  std::vector<Vec2> points = FloatGameModel::Inst().movePath;
  // Only the copy is shifted by the UI root, so the model's path can be flown again.
  for (Vec2& point : points) point += Global::UIRoot().Position();
  floatBox->SetPosition(points.front());

  const float duration = time > 0 ? time : kDefaultFlightSeconds;
  m_motions = {Tween::Path(*floatBox, SampleFlightPath(points), duration, type).SetEase(Ease::Linear)};
  m_motions.front().OnComplete([this] { OnFlightOver(); });
  // The default flight of 20 s gives about 0.67 s for each one-way sweep.
  Dress(duration / kFlapsPerFlight);
  // A hold that began before these tweens existed has to be applied to them here.
  if (IsHeld()) OnHeld(true);
}

void FloatGameView::OnHeld(bool held) {
  for (const Tween& motion : m_motions) held ? motion.Pause() : motion.Play();
}

void FloatGameView::Dress(float flapSeconds) {
  const auto round = BoxGameModel::Inst().GetAdsConfig(GameUtils::s(eGameCode::daverevi__floatinggift));
  const bool isCash = round && round->pre_award.Type() == eCurrencyType::CASH;
  mReward->SetSprite(Assets::Load<Sprite>(isCash ? "BoxGame/Texture/cash_icon" : "BoxGame/Texture/floatbox"));
  mReward->SetNativeSize();
  bubble->SetActive(isCash);
  leftWing->SetActive(!isCash);
  rightWing->SetActive(!isCash);
  if (isCash) return;
  m_motions.push_back(Flap(*rightWing, kRightWingDegrees, flapSeconds));
  m_motions.push_back(Flap(*leftWing, kLeftWingDegrees, flapSeconds));
}

void FloatGameView::OnFlightOver() {
  Close();
  mViewImp->OnDestroy(DismissReason::Unknown);
}

void FloatGameView::OnOpenBoxBtnClick() {
  Global::GetController<FloatGameController>()->OpenBox(mViewImp);
  // OpenBox may already have ended this window.
  if (IsAlive()) Close();
}

}  // namespace Quobin::SDK
