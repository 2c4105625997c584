/*
 * Runs two greeting windows, one that offers the gift and one that welcomes a player back. Each
 * controller keeps the delegate given to `Show`, opens its view, ties the view's `onClaim` to its
 * own handler and fills in the figures stored in `MDGModel`. Claiming the offer stores the start
 * and tells `MDGController`, while claiming in the other window leads on to the task list.
 */
#include "sdk/cashout/mdg/MDGGreetingView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/mdg/MDGMainTaskView.h"
#include "sdk/cashout/mdg/MDGNumberScrollTool.h"
#include "sdk/cashout/mdg/MDGTime.h"

namespace Quobin::SDK {

using namespace engine;

void MDGGreetingView::OnCreate() {
  m_counter = GetNode().At("Main/Amount").GetOrAdd<MDGNumberScrollTool>();
  // The click reads `onClaim` at the moment it happens, so a controller can set it after the view
  // has been created.
  GetNode().At<Button>("Main/Clam").onClick.Add(WhileAlive([this] { onClaim(); }));
}

void MDGGreetingView::SetBonus(int bonus) { m_counter->SetNumber(bonus); }

void MDGSecondView::SetContribution(float dollars) {
  GetNode().At<Text>("Main/contribution").SetText(ContributionText(dollars));
}

MDGStartTaskController::MDGStartTaskController() : ViewController(VPath::MDGStartTaskView, ViewLayer::Middle) {}

void MDGStartTaskController::Show(const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  if (const auto view = Open()) view->onClaim = WhileAlive(&MDGStartTaskController::ClaimBtnOnClick);
  SetBonus(MDGModel::Bonus());
}

void MDGStartTaskController::SetBonus(int bonus) {
  if (const auto view = GetView()) view->SetBonus(bonus);
}

void MDGStartTaskController::ClaimBtnOnClick() {
  const auto now = MDGTime::Inst().CurTime;
  if (!now) {
    // Three days from no known moment would be over by the next login, so the offer stands until then.
    MDGController::ToastNetworkError();
    return Close();
  }
  // The base `Close` is named on purpose: the override below would also report `UserClose` to the
  // delegate, although the player has just accepted.
  BaseController::Close();
  MDGModel::Inst().Start(*now);
  MDGController::Inst().MDGClaim();
}

void MDGStartTaskController::Close() {
  BaseController::Close();
  mViewImp->OnDestroy(DismissReason::UserClose);
}

MDGSecondController::MDGSecondController() : ViewController(VPath::MDGSecondView, ViewLayer::Middle) {}

void MDGSecondController::Show(const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  if (const auto view = Open()) view->onClaim = WhileAlive(&MDGSecondController::ClaimBtnOnClick);
  SetBonus(MDGModel::Bonus());
  SetContribution(MDGModel::DisplayCash());
}

void MDGSecondController::SetBonus(int bonus) {
  if (const auto view = GetView()) view->SetBonus(bonus);
}

void MDGSecondController::SetContribution(float dollars) {
  if (const auto view = GetView()) view->SetContribution(dollars);
}

void MDGSecondController::ClaimBtnOnClick() {
  // The delegate hears nothing here. It is handed on to the task list, whose close button reports
  // `UserClose` to it.
  Close();
  Global::GetController<MDGMainTaskController>()->Show(mViewImp);
}

}  // namespace Quobin::SDK
