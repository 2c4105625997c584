#pragma once

#include "sdk/games/scratch/ScratchGameController.h"
#include "sdk/games/scratch/ScratchRandom.h"
#include "sdk/games/scratch/ScratchTicket.h"
#include "sdk/games/shared/SeriesView.h"

namespace Quobin::SDK {

/// Two stacked cards. The front one is unlocked, scratched and settled, and then turns away behind the other.
class ScratchGameView : public SeriesView {
 public:
  using Cover = ScratchCover;
  using ScratchRandom = SDK::ScratchRandom;

  void RegisterScratchComplete(engine::Action action) { m_playComplete.Add(std::move(action)); }
  void SetPause(bool pause) { rewards.Card->Pause(pause); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void InitScratch(const ScratchTicket& ticket);
  void DealNextTheme(const ScratchTicket& ticket);

  void ShowPlay() override;
  void Lock();
  void OnUnlockBoxBtnClick();
  void OnVideoFailed(const std::string& error);
  void ScratchBegin();
  void ShowFingerGuide();
  void HideFingerGuide();
  void ScratchProgress();
  void ScratchComplete();

  void SendCard();
  void OnSettled(const Adv& data);
  void OnSettleFailed(const MsgAckRoot& res);
  void OnClaimed();
  void TurnAway();
  void ChangeCards();
  void OnLeaving() override;

  /// A template may set these.
  ScratchMode Mode = ScratchMode::Erase;
  bool ScratchSurfaceSpriteHasAlpha = false;
  float MaskProgressCutOffValue = .33f;
  engine::Vec2 EraseTextureScale{1.2f};

  engine::Ref<engine::Node> lockpage, guidepage, finger;
  engine::Ref<engine::Button> btnunlock;
  engine::Ref<engine::Text> cardLeft;
  /// The front and the back card.
  ScratchTicket rewards, rewards1;
  engine::Vec2 rewardsoriginPos{0}, rewards1originPos{0};

  Scratch m_scratch;
  ScratchRandom globleScratchRandom{0, ScratchTicket::kThemes};
  bool scratchstart = false;
  /// From the moment that a card is scratched until the next one is in front.
  bool scratchComlete = false;
};

}  // namespace Quobin::SDK
