/*
 * Funnels the separate reports of an SDK view into one callback, which gets the kind of event and
 * the delegate itself. Details of an event travel as public fields of the delegate, so they have
 * to be set before the callback runs.
 */
#pragma once

#include "puzzle/flow/HXGame.h"
#include "sdk/core/facade/ViewDelegare.h"

namespace HXGame {

using Quobin::SDK::DismissReason;
using Quobin::SDK::ResultType;

enum class eSDKViewDelegateType { None, Open, Show, SettleCompleted, InsFinish, Failed, Destory, OnEntranceType };

class SDKViewDelegate;
using D_SDKViewDelegate = engine::Callback<eSDKViewDelegateType, const SDKViewDelegate&>;

/// Turns the reports of an SDK view into calls of one handler of the game.
class SDKViewDelegate : public Quobin::SDK::ViewDelegare {
 public:
  explicit SDKViewDelegate(D_SDKViewDelegate callback) : m_Callback(std::move(callback)) {}

  void OnFailed(ResultType failureReason) override;
  void OnShow() override { m_Callback(eSDKViewDelegateType::Show, *this); }
  void OnOpen() override { m_Callback(eSDKViewDelegateType::Open, *this); }
  void OnSettleCompleted(const std::vector<Quobin::SDK::Balances>& awards) override;
  void OnDestroy(HXGame::DismissReason dismissReason) override;
  void OnInsFinish() override { m_Callback(eSDKViewDelegateType::InsFinish, *this); }

  // Stays Unknown until OnFailed has run.
  ResultType FailureReason = ResultType::Unknown;
  // The type needs its namespace here, since the member of the same name hides it inside the
  // class.
  HXGame::DismissReason DismissReason = HXGame::DismissReason::Unknown;

 private:
  D_SDKViewDelegate m_Callback;
};

}  // namespace HXGame
