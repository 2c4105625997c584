/*
 * Shows one of two panels for the end of the gift and turns their buttons into actions of the
 * controller. Show opens the window, picks the panel and fills in the three actions; SetAmout then
 * puts the award's figure on the claim panel. A withdrawal goes on to the withdraw window, and
 * either its success or a confirmed abandonment finishes the gift through MDGController.
 */
#include "sdk/cashout/mdg/MDGWithdrawTipsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/mdg/MDGNumberScrollTool.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/framework/util/Money.h"
#include "sdk/withdraw/QBWithdrawController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// By the time a reply comes GotoWithdraw has closed the tips window, so this object holds no view
// and goes through MDGController::Inst(). A failure leaves the gift unfinished.
class WithdrawDelegateImp final : public WithdrawRequestView::RequestDelegate {
  void OnBegin() override {}
  void OnFailed(const std::string&) override {}
  void OnSuccess() override {
    QBDebug::Log("MDGWithdrawTipsController->提现完成，设置 TaskFinshed = true", ColorType::ThreeDays);
    MDGController::Inst().Finish();
  }
};

}  // namespace

void MDGWithdrawTipsView::OnCreate() {
  const SoundPtr confirm = QBAudioRes::GameEnsure(), cancel = QBAudioRes::GameCancel();
  // The lambda reads onWithdraw at the tap, not here, so Show can fill it in after the window has
  // been created.
  OnClick("CoreUser/WithdrawBtn", confirm, [this] { onWithdraw(); });
  // Abandoning takes two taps: this one only brings up the question, and onAbandon runs from its
  // confirm button.
  OnClick("CoreUser/AbandonBtn", cancel, [this] { GetNode().At("AbandonView").SetActive(true); });
  OnClick("AbandonView/Main/confirm", confirm, [this] { onAbandon(); });
  OnClick("AbandonView/Main/cancel", cancel, [this] { GetNode().At("AbandonView").SetActive(false); });
  OnClick("DefultCoreUser/Claim", confirm, [this] { onClaim(); });
  OnClick("DefultCoreUser/close", cancel, [this] { Close(); });
}

void MDGWithdrawTipsView::OnClick(std::string_view button, const SoundPtr& sound, Action action) {
  GetNode().At<Button>(button).onClick.Add(WhileAlive([sound, action = std::move(action)] {
    QBAudio::Ins().Play2DSound(sound);
    action();
  }));
}

void MDGWithdrawTipsView::SetIsWithdraw(bool value) {
  GetNode().At("CoreUser").SetActive(value);
  GetNode().At("DefultCoreUser").SetActive(!value);
  // With no prize known the label keeps the text it had.
  if (const auto prize = MDGController::WithdrawAmount(); value && prize) {
    GetNode()
        .At<Text>("CoreUser/Label")
        .SetText(fmt::format("Congratulations！\n\nYou drawn {} dollar from the prize pool!",
                             Money::Of(*prize).value_or(Money()).Text()));
  }
}

void MDGWithdrawTipsView::SetAmout(float amount) {
  GetNode()
      .At<Text>("DefultCoreUser/Lable")
      .SetText("Unfortunately, you are a step slower. The prize pool has been divided.\r\n\r\nBut you got " +
               GroupedAmount(amount) +
               " dollars in the prize pool.\r\n\r\nIt will be deposited into the cash balance.");
}

void MDGWithdrawTipsView::OfferClose() { GetNode().At("DefultCoreUser/close").SetActive(true); }

MDGWithdrawTipsController::MDGWithdrawTipsController()
    : ViewController(VPath::MDGWithdrawTipsView, ViewLayer::Middle) {}

void MDGWithdrawTipsController::Show(bool isWithdraw) {
  const auto view = Open();
  if (!view) return;
  view->SetIsWithdraw(isWithdraw);
  view->onWithdraw = WhileAlive(&MDGWithdrawTipsController::GotoWithdraw);
  view->onClaim = WhileAlive(&MDGWithdrawTipsController::DefultCoreClaim);
  view->onAbandon = WhileAlive(&MDGWithdrawTipsController::AbandonConfirm);
}

void MDGWithdrawTipsController::SetAmout(float amount) {
  // Without an open window the amount is dropped, so this has to follow Show.
  if (const auto view = GetView()) view->SetAmout(amount);
}

void MDGWithdrawTipsController::GotoWithdraw() {
  // Closed before the prize is checked, so the window is gone even when only the toast follows.
  Close();
  const auto prize = MDGController::WithdrawAmount();
  if (!prize) return MDGController::ToastNetworkError();
  QBWithdrawController::Show(WithdrawInnerView::TYPE_SMALL, *prize, std::make_shared<WithdrawDelegateImp>());
  QBBannerWrapper::RemoveBanner();
}

void MDGWithdrawTipsController::AbandonConfirm() {
  AppsFlyerEventTracker::TrackEvent("3day_Abandoned");
  MDGController::Inst().Finish();
  Close();
}

}  // namespace Quobin::SDK
