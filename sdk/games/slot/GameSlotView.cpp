/*
 * Plays a spin on three reels: SpinBegin sets them looping, Land gives each its stop, and the last
 * one to be sent there leads to Win or Lose. A win shows the next round once its dialog is
 * claimed, a loss at once. Either way the activity listeners run after that round is shown.
 */
#include "sdk/games/slot/GameSlotView.h"

#include "engine/motion/Animator.h"
#include "engine/render/Particles.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// Each reel starts and stops this much later than the one before.
constexpr float kStagger = .2f;

}  // namespace

void GameSlotView::OnCreate() {
  SpinView::OnCreate();
  m_cabinet = &GetNode().At<Animator>("Root");
  for (int i = 0; i < ReelRules::kReels; ++i) {
    cols[i] = &GetNode().At(fmt::format("Root/scrollview/col{}", i + 1)).GetOrAdd<SlotItem>();
    // Nodes and sprites count from 1, colBegins from 0: col1 goes with colBegins[0]. A mixed pair
    // would stop on the wrong symbols.
    cols[i]->Init(Assets::Load<Sprite>(fmt::format("Slot/texures/col{}", i + 1)), ReelRules::colBegins[i]);
  }
}

void GameSlotView::ShowPlay() {
  ShowControls(AdNeed() != 0);
  if (!m_playing) m_cabinet->Play("Idle");
}

void GameSlotView::SpinBegin() {
  m_cabinet->Play("Spin");
  GetNode().At<Animator>("Root/lever").Play("Pull");
  for (int i = 0; i < ReelRules::kReels; ++i) cols[i]->LoopScroll(kStagger * i);
}

void GameSlotView::Land(const Adv& result) {
  QBDebug::LogFormat("GameSlotView->rewards id = {}", ColorType::Slot,
                     result.rewards.empty() ? "-1" : result.FirstReward().id);
  TrackPage("complete", {"ad_need", AdNeed(), "result", 1});
  const auto stops = ReelRules::Stops(result, Random::Inst());
  // Holds a copy of the result, since the reels stop after this call has returned.
  const Action stopped = [this, result] { OnStopped(result); };
  for (int i = 0; i < ReelRules::kReels; ++i) {
    // Only the third reel, delayed by .4 seconds, carries the callback, so OnStopped runs once.
    cols[i]->ScorllSlot(stops[i], kStagger * i, i == ReelRules::kReels - 1 ? stopped : Action());
  }
}

void GameSlotView::Halt() {
  m_cabinet->Play("Idle");
  for (const Ref<SlotItem>& reel : cols) reel->KillTween();
}

void GameSlotView::OnStopped(const Adv& result) {
  if (result.rewards.empty()) {
    m_cabinet->Play("Idle");
    return AfterAwardSound([this, result] { Lose(result); });
  }
  m_cabinet->Play("Win");
  GetNode().At<Particles>("Root/payout").Play();
  AfterAwardSound([this] { Win(); });
}

void GameSlotView::Win() {
  // Must come before ShowNext, as ShowPlay leaves out the idle motion while m_playing is set.
  EndSpin();
  const auto claimed = [this] {
    ShowNext();
    m_playComplete();
  };
  SettlePlay(WhileAlive(claimed), PlayArgs());
}

void GameSlotView::Lose(Adv result) {
  EndSpin();
  // The count goes down by one, whatever a reply without a reward says of it.
  result.total = mAdv.total;
  // With a total of 10 at level 4, 6 plays are left, so the level becomes 10 - 5 = 5. Where
  // CountsOwnPlays holds, Show replaces both values.
  result.level = mAdv.total - std::max(PlaysLeft() - 1, 0);
  Show(result, mViewImp, dataSource);
  m_playComplete();
}

}  // namespace Quobin::SDK
