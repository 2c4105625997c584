/*
 * Runs the checks for delegates and plain callbacks through one function, so both get the same
 * results and tracked reasons. The gate itself keeps no changing state: each call looks at the
 * current login and entrance data.
 */
#include "sdk/core/facade/EntranceGate.h"

#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

void TrackRefusal(std::string_view touchOff, std::string_view reason) {
  AppsFlyerEventTracker::Track(touchOff, {"result", "0", "reason", reason});
}

}  // namespace

bool EntranceGate::Admits(const ViewDelegarePtr& viewImp) const {
  return Check([&](ResultType result) { viewImp->OnFailed(result); });
}

bool EntranceGate::Check(const Callback<ResultType>& refused) const {
  const bool loggedIn = LoginUserInfo::IsLoggedIn();
  // The entrance is looked up only for a logged-in user.
  if (loggedIn && (!entrance || QBEntrance::Available()[*entrance])) return true;
  // The login alone decides the result: a logged-in user who gets here can only have failed on the
  // entrance.
  refused(loggedIn ? ResultType::ServerNo : ResultType::NotInitialized);
  TrackRefusal(touchOff, loggedIn ? closed : notInitialized);
  return false;
}

void EntranceGate::Refuse(const ViewDelegarePtr& viewImp, ResultType result, std::string_view reason) const {
  viewImp->OnFailed(result);
  TrackRefusal(touchOff, reason);
}

}  // namespace Quobin::SDK
