/*
 * Leads from a won level to the next: early levels go straight on, later ones settle the pass box
 * first, sometimes after a video. The SDK's answers arrive through callbacks wrapped in
 * `WhileAlive`, since this object may be gone by then.
 */
#include "puzzle/board/LevelEnd.h"

#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/PassView.h"
#include "puzzle/ztbase/GameUtlis.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr int kVideoPercent = 50;
constexpr auto kVideoPlacement = "game_nextlevel";
constexpr auto kLevelsTask = "Levels";

}  // namespace

void LevelEnd::Begin(int level) {
  if (level < GameConfig::VideoLevel) return DoNextLevel();
  // Draws of 0 to 49 out of 0 to 99 allow a video, which also needs a user whose `identity` is not
  // 0.
  const bool drawn = GameUtlis::RandomAmount(100) < kVideoPercent;
  const auto& user = SDKMgr::UserInfo();
  if (drawn && user && user->identity != 0) return OfferVideo();
  Settle(&DoNextLevel);
}

void LevelEnd::OfferVideo() {
  const auto settleAsUsual = [this] { Settle(&DoNextLevel); };
  const auto onResult = [this, settleAsUsual](eSDKRewardVideoResult ret) {
    if (ret == eSDKRewardVideoResult::Reward) {
      SDKMgr::Track(SDKEventConfig::Level_ad_finish_succes);
      // Here the fallback is the bare `NextLevel`, without the task reports of `DoNextLevel`.
      Settle([] { ZTBASE::GameSys::Ins().GetGame<GameMgr>()->NextLevel(); });
    } else if (ret == eSDKRewardVideoResult::Fail) {
      SDKMgr::Track(SDKEventConfig::Level_ad_finish_fail);
      settleAsUsual();
    }
  };
  SDKMgr::RewardVideo(kVideoPlacement, WhileAlive(onResult), /*unrewarded=*/WhileAlive(settleAsUsual));
}

void LevelEnd::Settle(Action otherwise) {
  // Several video callbacks can lead here; the first one wins, which keeps the box from being
  // settled twice.
  if (std::exchange(m_settling, true)) return;
  const auto onSettled = WhileAlive([this, otherwise](bool success, float rewardTimes, const QBGameAward* gameAward) {
    if (!success) return otherwise();
    UISys::Ins()
        .OpenView<PassView>(UIConfig::PassView, nullptr, true)
        .SetData(rewardTimes, *gameAward, WhileAlive(&DoNextLevel));
  });
  SDKMgr::SettlePassBox(onSettled);
}

void LevelEnd::DoNextLevel() {
  // This may destroy the `LevelEnd`, so the lines after it use no member.
  ZTBASE::GameSys::Ins().GetGame<GameMgr>()->NextLevel();
  SDKMgr::StatFriendTask(kLevelsTask);
  SDKMgr::NoviceUpdateTaskProgress(kLevelsTask, 1);
}

}  // namespace HXGame
