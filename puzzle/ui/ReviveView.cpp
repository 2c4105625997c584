/*
 * Lets the player choose between a video that revives the level and giving up, which goes home
 * after an interstitial. Both paths claim `m_AwaitingAd` first, so a tap and the end of the
 * countdown cannot start two ads. Both leave through `Close`, which sets the level's time going
 * again, and `Show` resets the flag for the next loss.
 */
#include "puzzle/ui/ReviveView.h"

#include "engine/ui/Button.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/flow/NumCountDownTools.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr double kGiveUpDelaySeconds = 3;
constexpr auto kVideoPlacement = "game_revive", kInterstitialPlacement = "revive_reject";

}  // namespace

void ReviveView::Bind(Fields& fields) {
  ENGINE_BIND(fields, m_Continue, m_NoThanks, m_NumCountDownTools, m_ByBoom, m_ByTime);
}

void ReviveView::Init() {
  m_Continue->onClick.Add(WhileAlive(&ReviveView::Continue));
  m_NoThanks->onClick.Add(WhileAlive(&ReviveView::NoThanks));
}

void ReviveView::Show() {
  IView::Show();
  m_AwaitingAd = false;
  m_NoThanks->GetNode().SetActive(false);
  // Giving up is offered only after a pause, but the countdown started below can reach `NoThanks`
  // without the button.
  After(Seconds(kGiveUpDelaySeconds), [this] { m_NoThanks->GetNode().SetActive(true); });
  m_NumCountDownTools->StartCountDown(WhileAlive(&ReviveView::NoThanks));
}

void ReviveView::Close() {
  IView::Close();
  ContinueLevelTime();
}

void ReviveView::Track(bool isBoom) {
  m_ByBoom->SetActive(isBoom);
  m_ByTime->SetActive(!isBoom);
  // The reason is sent as text: "2" for a boom, "1" for time.
  SDKMgr::Track(SDKEventConfig::Game_Play_Fail_level, {{"reason", isBoom ? "2" : "1"}});
}

void ReviveView::Continue() {
  if (std::exchange(m_AwaitingAd, true)) return;
  SDKMgr::Track(SDKEventConfig::Failed_restart_click);
  GameSound::Ins()->PlayView();
  // Nothing here starts the count again after a failed video, so the player then decides by a tap.
  m_NumCountDownTools->StopTime();
  SDKMgr::RewardVideo(kVideoPlacement, WhileAlive(&ReviveView::OnVideo), WhileAlive([this] { m_AwaitingAd = false; }));
}

void ReviveView::OnVideo(eSDKRewardVideoResult result) {
  // A reward that comes after the player has given up must not restart the level then being played.
  if (!GetNode().IsActive()) return;
  if (result == eSDKRewardVideoResult::Reward) {
    SDKMgr::Track(SDKEventConfig::Failed_ad_finish_succes);
    ZTBASE::GameSys::Ins().GetGame<GameMgr>()->Revive();
    Close();
    SDKMgr::Track(SDKEventConfig::Failed_restart_suc);
  } else if (result == eSDKRewardVideoResult::Fail) {
    // Opens both choices again, so the video can be retried.
    m_AwaitingAd = false;
    SDKMgr::Track(SDKEventConfig::Failed_ad_finish_fail);
    SDKMgr::Track(SDKEventConfig::Failed_restart_failed);
  }
}

void ReviveView::NoThanks() {
  // The flag stays set after the interstitial, as the view closes then; the next `Show` clears it.
  if (std::exchange(m_AwaitingAd, true)) return;
  SDKMgr::Interstitial(kInterstitialPlacement, WhileAlive([this] {
                         SDKMgr::Track(SDKEventConfig::Failed_giveup);
                         GameSound::Ins()->PlayView();
                         Close();
                         ZTBASE::GameSys::Ins().GetGame<GameMgr>()->GoHome();
                       }));
}

}  // namespace HXGame
