/*
 * Decides after a claimed round whether the player is asked for a rating. The constructor puts
 * CheckComment into RoundHooks, and it tests the award and the balance before it loads the stored
 * record. On an iPhone the prompt is counted here; elsewhere the window opens and counts it once
 * it is answered.
 */
#include "sdk/activities/comment/CommentController.h"

#include "engine/core/Application.h"
#include "sdk/activities/comment/CommentView.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/games/shared/RoundHooks.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr double kLeastBalance = 10, kLeastAward = 1;
constexpr int kMostPrompts = 3;
constexpr int kDaysBetweenPrompts = 1, kDaysBetweenStorePrompts = 2;

// Only the first reward is judged: 1 in cash passes, 0.5 in cash or 20 of another type does not. A
// total that cannot be parsed passes.
bool IsWellRewarded(const Adv& adv) {
  if (LoginUserInfo::Cash() < kLeastBalance || !LoginUserInfo::Identity() || adv.rewards.empty()) return false;
  const Balances& award = adv.rewards.front();
  const auto amount = GameUtils::ParseDouble(award.total);
  return !amount || (*amount >= kLeastAward && award.Type() == eCurrencyType::CASH);
}

bool IsDue(const CommnetInfo& info) {
  return info.result <= 0 && info.DaysHavePassed(kDaysBetweenPrompts) && info.index < kMostPrompts;
}

void AskThroughStore(CommnetInfo info) {
  if (!info.DaysHavePassed(kDaysBetweenStorePrompts)) return;
  PhoneInfoWrapper::ShowAppReview();
  // Tracked before counting, because the event is chosen by the prompts so far: the first must
  // still see index 0.
  info.TrackNumbered(eventGameTrack::Rate_touchOff1);
  info.CountPrompt(DateTime::Now().ToString());
}

}  // namespace

CommentController::CommentController() : ViewController(VPath::CommentPath, ViewLayer::Hight) {
  SetModel<CommentModel>();
  RoundHooks::Inst().checkComment = WhileAlive(&CommentController::CheckComment);
}

void CommentController::CheckComment(const Adv& adv, const DataSourcePtr& dataSource) {
  if (!IsWellRewarded(adv) || !SDKConfigSetting::Instance().appReview) return;
  const CommnetInfo info = CommnetInfo::Load();
  if (!IsDue(info)) return;
  if (Application::Inst().platform == Platform::IPhone) return AskThroughStore(info);
  if (const auto view = Open()) view->ShowBanner(dataSource);
}

}  // namespace Quobin::SDK
