// The bridge's routes to the SDK's reward features.

#include "engine/core/Application.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "sdk/activities/comment/CommentController.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/view/BaseView.h"

namespace HXGame {

using namespace engine;

namespace {

using Quobin::SDK::ViewDelegarePtr;
namespace QBEnum = Quobin::SDK::QBEnum;

// Each call gets its own delegate. The pointer is shared, so the SDK can hold on to it after the
// Show that made it has returned.
ViewDelegarePtr DelegateFor(D_SDKViewDelegate callback) {
  return std::make_shared<SDKViewDelegate>(std::move(callback));
}

}  // namespace

// The gate comes first, then the type picks the SDK feature. The names differ on the two sides:
// Auto opens PopGame, and Consume opens Raffle.
void SDKMgr::Show(SDKEntranceType type, D_SDKViewDelegate callback) {
  if (!IsAvailable(type)) return;
  const ViewDelegarePtr delegate = DelegateFor(std::move(callback));
  switch (type) {
    case SDKEntranceType::Turntable: return QBSDK::Turntable::Show(delegate);
    case SDKEntranceType::Scratcher: return QBSDK::Scratch::Show(delegate);
    case SDKEntranceType::Slot: return QBSDK::Slot::Show(delegate);
    // The withdrawal pages are told only which balance to open and get no delegate, so the
    // callback hears nothing of them.
    case SDKEntranceType::WithdrawCoin: return QBSDK::Withdraw::Show(QBEnum::WITHDRAW_COIN);
    case SDKEntranceType::WithdrawMoney: return QBSDK::Withdraw::Show(QBEnum::WITHDRAW_CASH);
    case SDKEntranceType::SignIn: return QBSDK::SignIn::Show(delegate);
    case SDKEntranceType::Float: return QBSDK::FloatGame::Show(delegate);
    case SDKEntranceType::Multiple: return QBSDK::Multiple::Show(delegate);
    case SDKEntranceType::Auto: return QBSDK::PopGame::Show(delegate);
    case SDKEntranceType::Fragment: return QBSDK::Fragment::Show(delegate);
    case SDKEntranceType::Consume: return QBSDK::Raffle::Show(delegate);
    // Even an open entrance ends here without a view or a report; the overload with a point opens
    // the bubble.
    case SDKEntranceType::Bubble:  // It needs a position.
      return;
    // Any type without a case above lands here if its entrance is open, Pass and Card among them,
    // so a new entrance needs its own case.
    default:  // The invite page.
      return QBSDK::InviteTask::Show(delegate);
  }
}

void SDKMgr::Show(SDKEntranceType type, Vec2 pos, D_SDKViewDelegate callback) {
  if (type != SDKEntranceType::Bubble || !IsAvailable(type)) return;
  QBSDK::BubbleGame::Show(pos, DelegateFor(std::move(callback)));
}

// Only Pass gets through: SignIn with a title does nothing, and its callback stays silent.
void SDKMgr::Show(SDKEntranceType type, const std::string& id, D_SDKViewDelegate callback) {
  if (type != SDKEntranceType::Pass || !IsAvailable(type)) return;
  QBSDK::Pass::Show(id, DelegateFor(std::move(callback)));
}

// No entrance is asked here, unlike in the other overloads, so a caller that wants the gate has to
// check it first.
void SDKMgr::Show(int lasted, Callback<const AchievementBackData&> completedDelegate, D_SDKViewDelegate callback) {
  QBSDK::Achievement::Show(lasted, std::move(completedDelegate), DelegateFor(std::move(callback)));
}

void SDKMgr::ScoreArchive(Callback<const AchievementConfig&> completedDelegate) {
  QBSDK::Achievement::GetRewardLevel(std::move(completedDelegate));
}

// Other types do nothing. The entrance is not asked, so a view that was opened earlier can still
// be removed after its entrance has closed.
void SDKMgr::Remove(SDKEntranceType type) {
  if (type == SDKEntranceType::Bubble) QBSDK::BubbleGame::Remove();
  if (type == SDKEntranceType::Float) QBSDK::FloatGame::Remove();
  if (type == SDKEntranceType::Auto) QBSDK::PopGame::Remove();
}

// The hold applies to the SDK's whole low layer, not to single views.
void SDKMgr::HoldFloatingViews(bool held) { Quobin::SDK::BaseView::HoldLayer(Quobin::SDK::ViewLayer::Low, held); }

void SDKMgr::Float_SetMoveTime(float time) { QBSDK::FloatGame::SetMoveTime(time); }
void SDKMgr::Float_SetMovePath(std::vector<Vec2> points) { QBSDK::FloatGame::SetMovePath(std::move(points)); }

void SDKMgr::Social() {
  // The return ends the iPhone path, so the SDK's comment window opens only on other platforms.
  if (Application::Inst().platform == Platform::IPhone) return Quobin::SDK::PhoneInfoWrapper::ShowAppReview();
  Quobin::SDK::Global::GetController<Quobin::SDK::CommentController>()->OpenWindow();
}

void SDKMgr::RegeistSignInComplete(Callback<bool> act) { QBSDK::SignIn::RegeistSignInComplete(std::move(act)); }

bool SDKMgr::HasSignInToday() { return QBSDK::SignIn::HasSignInToday(); }

void SDKMgr::StatFriendTask(const std::string& type) { QBSDK::InviteTask::StatTask(type); }

void SDKMgr::AllowAutoOpen() {
  // These two are released together; the three-day gift has its own switch in AllowThreeDayGift.
  QBSDK::Novice::SetAutoOpenState(true);
  QBSDK::Fragment::SetAutoOpenState(true);
}

void SDKMgr::AllowThreeDayGift() { QBSDK::MDG::SetAutoOpenState(true); }

void SDKMgr::ThreeDayRegisterPlayAction(const std::string& taskId, Action act) {
  QBSDK::MDG::RegisterPlayAction(taskId, std::move(act));
}

void SDKMgr::AddThreeDayDoneListener(Action action) { QBSDK::MDG::AddMDGDoneListener(std::move(action)); }

// The id goes to the SDK unchecked, as in the other task calls, and this class keeps nothing about
// a task.
void SDKMgr::NoviceUpdateTaskProgress(const std::string& taskId, int value) {
  QBSDK::Novice::UpdateProgress(taskId, value);
}

void SDKMgr::NoviceRegisterPlayAction(const std::string& taskId, Action act) {
  QBSDK::Novice::RegisterPlayAction(taskId, std::move(act));
}

void SDKMgr::NoviceTurnOn(const std::string& taskId) { QBSDK::Novice::TurnOn(taskId); }

void SDKMgr::NoviceTurnOff(const std::string& taskId) { QBSDK::Novice::TurnOff(taskId); }

void SDKMgr::AddNoviceDoneListener(Action action) { QBSDK::Novice::AddDoneListener(std::move(action)); }

void SDKMgr::AddNoviceStateListener(Callback<bool> action) { QBSDK::Novice::AddStateListener(std::move(action)); }

void SDKMgr::NoviceClose() { QBSDK::Novice::Close(); }

}  // namespace HXGame
