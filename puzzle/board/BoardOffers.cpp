/*
 * Hands the SDK the floating box's travel time and path before asking for it to be shown, then
 * asks for the multiple-scene round and, given a point, the bubble. Level time is driven by the
 * delegates passed along: opening pauses it, closing resumes it.
 */
#include "puzzle/board/BoardOffers.h"

#include "puzzle/flow/GameMgr.h"
#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr float kFloatSeconds = 20;

void OfferDelegate(eSDKViewDelegateType ret, const SDKViewDelegate& target) {
  GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>();
  if (!game) return;
  if (ret == eSDKViewDelegateType::Open) game->PauseTime();
  // A dismissal with the reason `Unknown` does not restart the clock.
  if (ret == eSDKViewDelegateType::Destory && target.DismissReason != DismissReason::Unknown) game->ContinueTime();
}

void BubbleDelegate(eSDKViewDelegateType ret, const SDKViewDelegate& target) {
  OfferDelegate(ret, target);
  // Other dismissals leave the bubble's entrance in place.
  if (ret == eSDKViewDelegateType::Destory && target.DismissReason == DismissReason::UserClose) {
    SDKMgr::Remove(SDKEntranceType::Bubble);
  }
}

}  // namespace

void OfferRewards(std::vector<Vec2> floatPath, std::optional<Vec2> bubblePoint) {
  SDKMgr::Float_SetMoveTime(kFloatSeconds);
  SDKMgr::Float_SetMovePath(std::move(floatPath));
  SDKMgr::Show(SDKEntranceType::Float, &OfferDelegate);
  SDKMgr::Show(SDKEntranceType::Multiple, &OfferDelegate);
  if (bubblePoint) SDKMgr::Show(SDKEntranceType::Bubble, *bubblePoint, &BubbleDelegate);
}

}  // namespace HXGame
