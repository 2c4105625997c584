/*
 * Stores the reason for a failure or a dismissal before calling the handler, which reads it from
 * the delegate it is handed.
 */
#include "puzzle/sdkbridge/SDKViewDelegate.h"

namespace HXGame {

void SDKViewDelegate::OnFailed(ResultType failureReason) {
  FailureReason = failureReason;
  m_Callback(eSDKViewDelegateType::Failed, *this);
}

// The balances are not passed on.
void SDKViewDelegate::OnSettleCompleted(const std::vector<Quobin::SDK::Balances>&) {
  m_Callback(eSDKViewDelegateType::SettleCompleted, *this);
}

void SDKViewDelegate::OnDestroy(HXGame::DismissReason dismissReason) {
  ViewDelegare::OnDestroy(dismissReason);
  DismissReason = dismissReason;
  m_Callback(eSDKViewDelegateType::Destory, *this);
}

}  // namespace HXGame
