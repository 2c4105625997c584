/*
 * Runs the wheel from the first layout to the award. `ShowPlay` builds the slices, `SpinBegin`
 * turns the wheel at a steady speed while the server is asked, and `Land` replaces that with an
 * easing turn onto the granted slice. `OnStopped` then pauses and leads to `Award`, which settles
 * the play or moves on to the next. The waiting turn and the landing both go through `TurnTo`, so
 * there is one motion at a time, and `SetAngle` ticks the pointer on the way.
 */
#include "sdk/games/wheel/GameWheelView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Particles.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "sdk/games/wheel/GameWheelArraw.h"
#include "sdk/games/wheel/GameWheelItem.h"
#include "sdk/games/wheel/WheelRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using WheelRules::kTurn;

constexpr std::string_view kSliceTemplate = "Wheel/Prefab/item";
/// Between the stop and the award.
constexpr float kPauseSeconds = 1;
/// Narrower slices could not be read.
constexpr std::size_t kMostSlices = 16;

}  // namespace

void GameWheelView::OnCreate() {
  SpinView::OnCreate();
  Node& root = GetNode().At("Root");
  turnTable = &root.At("turnTable");
  m_wedges = &turnTable->At("wedges");
  m_icons = &turnTable->At("icons");
  m_amounts = &turnTable->At("amounts");
  guang = &root.At<Image>("guang");
  zhizhen = &root.At("arraw").GetOrAdd<GameWheelArraw>();
  dengguang1 = Assets::Load<Sprite>("Wheel/Texture/dengguang1");
  dengguang2 = Assets::Load<Sprite>("Wheel/Texture/dengguang2");
}

void GameWheelView::ShowPlay() {
  ShowControls(AdNeed() != 0 && PlaysLeft() > 0);
  const auto wheel = ReadRecord<RouletteInfo>(mAdv);
  // Without a readable record nothing is laid out and the opener is told of the failure.
  if (!wheel) return mViewImp->OnFailed(ResultType::Unknown);
  const auto slices = GameUtils::FirstShown(wheel->rewards, kMostSlices, "slices of the wheel");
  LayOutSlices({slices.begin(), slices.end()});
}

void GameWheelView::LayOutSlices(const std::vector<Balances>& rewards) {
  // A slice takes its place and width once, so another number of rewards needs new slices. With
  // the same number, the old ones just show new rewards.
  const bool fresh = rewards.size() != m_slices.size();
  if (fresh) {
    // Destroying the wedges also clears the icon and amount layers, as the slices destroy the
    // labels they raised.
    m_wedges->DestroyChildren();
    turnTable->SetRotation(0);
    m_slices.resize(rewards.size());
    for (auto& slice : m_slices) slice = Assets::LoadView<GameWheelItem>(kSliceTemplate, m_wedges);
  }
  for (int i = 0; i < rewardNum(); ++i) {
    m_slices[i]->SetData(rewards[i], i, rewardNum());
    if (fresh) m_slices[i]->RaiseLabels(*m_icons, *m_amounts);
  }
}

void GameWheelView::SpinBegin() {
  m_spinStart = Clock::Inst().RealTime();
  // A landing counts its turns from 0, so those of the last one are dropped.
  turnTable->SetRotation(std::fmod(turnTable->Rotation(), kTurn));
  // One turn takes 360 / 720 = .5 seconds and repeats until `TurnTo` or `Halt` kills it.
  TurnTo(Angle() + kTurn, kTurn / WheelRules::kDegreesPerSecond).SetEase(Ease::Linear).SetLoops(-1);
}

void GameWheelView::Land(const Adv& result) {
  // The time already spent waiting is taken off the spin, so a slow answer doesn't lengthen it by
  // as much.
  const auto elapsed = static_cast<float>(Clock::Inst().RealTime() - m_spinStart);
  DOSpin(result.FirstReward().id, WheelRules::SecondsLeft(elapsed), result);
  TrackPage("complete", {"ad_need", AdNeed(), "level", result.level, "result", 1});
}

void GameWheelView::DOSpin(const std::string& id, float duration, const Adv& adv) {
  const bool rewarded = !adv.rewards.empty();
  // A reward that matches no slice is still settled: `rewarded` stays true, and the wheel stops on
  // an edge without a flash or cheer.
  const Ref<GameWheelItem> slice = rewarded ? FindSlice(id, adv.FirstReward()) : Ref<GameWheelItem>();
  // Already now, so that a window that is removed on the way still credits the prop of its slice.
  if (slice) slice->SetProp(dataSource->GetGameCode());

  // With 8 slices this is 180 - 22.5 = 157.5, halfway between slice 0 at 180 and slice 1 at 135.
  // The lower bound of 1 avoids a division by zero when there are no slices.
  const float firstEdge = kTurn / 2 - kTurn / 2 / std::max(rewardNum(), 1);
  const auto [angle, seconds] = WheelRules::LandOn(slice ? slice->ItemAngle() : firstEdge, duration);
  WMDebug::LogError(fmt::format("angle={}  duration={}", angle, seconds));
  // The lights blink during the landing, not during the wait for the server.
  beginSpin = true;
  TurnTo(angle, seconds).SetEase(Ease::OutExpo).OnComplete([this, slice, rewarded] { OnStopped(slice, rewarded); });
}

// Slices may share an id; the one that shows what was granted then goes first.
Ref<GameWheelItem> GameWheelView::FindSlice(const std::string& id, const Balances& granted) const {
  Ref<GameWheelItem> found;
  for (const auto& slice : m_slices) {
    const Balances& shown = slice->Data();
    if (shown.id != id) continue;
    if (shown.Type() == granted.Type() && shown.Amount() == granted.Amount()) return slice;
    // The first slice with the right id is kept as a fallback while the search goes on for an
    // exact match.
    if (!found) found = slice;
  }
  return found;
}

Tween GameWheelView::TurnTo(float angle, float seconds) {
  m_turning.Kill();
  m_turning = Tween::Value(*this, Angle(), angle, seconds, [this](float at) { SetAngle(at); });
  return m_turning;
}

void GameWheelView::SetAngle(float angle) {
  // `Angle` reads the wheel's rotation, so the comparison must come before that is set. A frame
  // that passes several edges ticks once.
  if (WheelRules::EdgesPassed(angle, rewardNum()) != WheelRules::EdgesPassed(Angle(), rewardNum())) zhizhen->Tick();
  turnTable->SetRotation(-angle);
}

void GameWheelView::Update() {
  if (!beginSpin) return;
  offset += Clock::Inst().DeltaTime();
  // The sprites change places every second, starting with `dengguang1`.
  guang->SetSprite(static_cast<int>(offset) % 2 == 0 ? dengguang1 : dengguang2);
}

void GameWheelView::OnStopped(const Ref<GameWheelItem>& slice, bool rewarded) {
  beginSpin = false;
  offset = 0;
  zhizhen->Rest();
  if (slice) {
    slice->Flash();
    GetNode().At<Particles>("Root/cheer").Play();
  }
  Tween::Delay(*this, kPauseSeconds, [this, rewarded] {
    m_playComplete();
    AfterAwardSound([this, rewarded] { Award(rewarded); });
  });
}

void GameWheelView::Award(bool rewarded) {
  EndSpin();
  if (!rewarded) return ShowNext();
  // The settlement may end after the window has gone; `WhileAlive` keeps the callback from
  // reaching it then.
  SettlePlay(WhileAlive([this] { ShowNext(); }), PlayArgs());
}

}  // namespace Quobin::SDK
