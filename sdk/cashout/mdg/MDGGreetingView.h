#pragma once

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

class MDGNumberScrollTool;

/// The prize pool over one button.
class MDGGreetingView : public BaseView {
 public:
  void SetBonus(int bonus);

  engine::Action onClaim;

 private:
  void OnCreate() override;

  engine::Ref<MDGNumberScrollTool> m_counter;
};

/// Offers the gift.
class MDGStartTaskView : public MDGGreetingView {};

/// Greets a player who comes back to it.
class MDGSecondView : public MDGGreetingView {
 public:
  void SetContribution(float dollars);
};

class MDGStartTaskController : public ViewController<MDGStartTaskView> {
 public:
  MDGStartTaskController();

  void Show(const ViewDelegarePtr& viewImp);
  void SetBonus(int bonus);
  /// Starts the three days.
  void ClaimBtnOnClick();
  /// Reports `UserClose` to the delegate of the latest `Show`, even if the window has closed already.
  void Close() override;

 private:
  ViewDelegarePtr mViewImp;
};

class MDGSecondController : public ViewController<MDGSecondView> {
 public:
  MDGSecondController();

  void Show(const ViewDelegarePtr& viewImp);
  void SetBonus(int bonus);
  void SetContribution(float dollars);
  /// Goes on to the task list.
  void ClaimBtnOnClick();

 private:
  ViewDelegarePtr mViewImp;
};

}  // namespace Quobin::SDK
