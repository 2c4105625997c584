/*
 * Passes the host's sign-in calls on to GameSignInController, after a gate has been asked when the
 * page is to be shown.
 */
#include "sdk/activities/signin/GameSignInController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;
namespace {

// Dereferences at once, so the controller must exist by the time a host calls.
GameSignInController& Controller() { return *Global::GetController<GameSignInController>(); }

}  // namespace

void SignIn::Show(const ViewDelegarePtr& viewImp) {
  constexpr EntranceGate kGate{
      .entrance = EntranceType::SignIn, .touchOff = "Checkin_beginfailed", .closed = "非激励用户或强制隐藏"};
  // The gate sees the host's own delegate; if it refuses, nothing is wrapped and the controller's
  // Show is not called.
  if (kGate.Admits(viewImp)) Controller().Show(eGameCode::checkin, TransferViewDelegare::Wrap(viewImp));
}

void SignIn::RegeistSignInComplete(Callback<bool> act) { Controller().RegeistSignInComplete(std::move(act)); }

void SignIn::RegeistTodayFinish(Action act) { Controller().RegisterTodayComplete(std::move(act)); }

bool SignIn::HasSignInToday() { return GameSignInController::HasSignToday(); }

int SignIn::HasSignInDays() { return GameSignInController::HasSignDays(); }

void SignIn::Remove() { Controller().Close(); }

}  // namespace QBSDK
