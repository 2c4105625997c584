/*
 * Asks the server for the milestones and settles them one at a time. `Show` ends the round; a good
 * answer opens a box and hands it the award, a bad one goes to the delegate. From then on the view
 * runs the box until it closes.
 */
#include "sdk/activities/achievements/GameAchievementsController.h"

#include "sdk/activities/achievements/GameAchievementsView.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Without a box no view can report the completed round, so both events are sent from here. The
// delegate gets an empty settlement first, then the failure.
void ReportFailure(const ViewDelegarePtr& viewImp, const std::string& msg) {
  AppsFlyerEventTracker::Track(eventGameTrack::achievement_touchoff, {"result", 0, "reason", msg});
  AppsFlyerEventTracker::Track(eventGameTrack::achievement_palyableui_complete,
                               {"ad_need", 0, "result", 0, "reason", msg});
  viewImp->OnSettleCompleted({});
  viewImp->OnFailed(ResultType::NetError);
}

}  // namespace

GameAchievementsController::GameAchievementsController()
    : ViewController(VPath::GameAchievementsView, ViewLayer::Middle) {
  SetModel<GameAchievementsModel>();
}

void GameAchievementsController::RegeistRewardLevel(Callback<const AchievementConfig&> act) {
  ServerNet::Inst().BeginGame(GameUtils::s(eGameCode::achievement), [act](const ExcitationRewardRes& res) {
    // `act` is called on failure too, with a code and no points.
    if (!res.Succeeded()) return act({.code = ResultType::NetError});
    const Achievement levels = Achievement::Of(res.data.adv);
    WMDebug::Log("achievement = " + ToJson(levels));
    act({.arry = levels.achievement.points, .rewardIcon = levels.achievement.cash});
  });
}

void GameAchievementsController::Show(int lasted, Callback<const AchievementBackData&> act,
                                      const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  GetRewards(lasted, std::move(act));
}

void GameAchievementsController::Close() {
  if (GetView()) QBBannerWrapper::RemoveBanner();
  ViewController::Close();
}

void GameAchievementsController::GetRewards(int lasted, Callback<const AchievementBackData&> act) {
  // The next milestone may be asked for before this one is answered, so each request keeps its own delegate.
  const ViewDelegarePtr viewImp = mViewImp;
  // Opening a box needs this controller, but the failure handler holds just the delegate and can
  // report without it.
  SendGameEnd(
      WhileAlive([this, lasted, act, viewImp](const Adv& adv) { OpenBox(lasted, adv, act, viewImp); }),
      [viewImp](const std::string& msg) { ReportFailure(viewImp, msg); }, lasted);
}

// The milestone is not sent; the request carries the game code alone.
void GameAchievementsController::SendGameEnd(Callback<const Adv&> act, Callback<const std::string&> failed,
                                             int /*lasted*/) {
  ServerNet::Inst().EndGame(GameUtils::s(eGameCode::achievement), [act, failed](const ExcitationRewardRes& res) {
    if (res.Succeeded()) return act(res.data.adv);
    failed(res.msg);
    PhoneInfoWrapper::Toast("Network error,please check your network connection", RoundRules::kToastSeconds);
  });
}

void GameAchievementsController::OpenBox(int lasted, const Adv& adv, Callback<const AchievementBackData&> act,
                                         const ViewDelegarePtr& viewImp) {
  AppsFlyerEventTracker::Track(eventGameTrack::achievement_touchoff, {"result", 1});
  // Collecting closes the earlier box and pays its award to its own callback, so it must come
  // before the new one opens.
  if (const auto earlier = GetView()) earlier->Collect();
  const auto view = Open();
  // `act` is not called in this case; the delegate alone hears of it.
  if (!view) return viewImp->OnFailed(ResultType::Unknown);
  view->Show(lasted, adv, Achievement::Of(adv), std::move(act), viewImp);
  viewImp->OnShow();
  // Tested again, because the host's `OnShow` may have closed the box.
  if (view) RoundRules::ShowBannerUntilDestroyed(AchievementBox::MakeDataSource({}), viewImp);
}

}  // namespace Quobin::SDK
