/*
 * Opens and closes the withdraw window and fetches the option lists that its panels show. Show
 * opens the view and hands the kind, amount and delegate to its inner view; ShowMicro does the
 * same with a callback wrapped as a delegate. The fetches write into LoginUserInfo first and call
 * back second, so a callback can read the new lists from there.
 */
#include "sdk/withdraw/QBWithdrawController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/core/Core.h"
#include "sdk/withdraw/BalancePanel.h"
#include "sdk/withdraw/CoinPanel.h"
#include "sdk/withdraw/ConditionPanel.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "sdk/withdraw/MoneyPanel.h"
#include "sdk/withdraw/QBBalanceView.h"
#include "sdk/withdraw/WithdrawInnerView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Turns the delegate's notices into one callback: true with an empty message on success, false
// with the reason on failure. The start of a request is not reported, and the callback runs again
// for each further request from the same window.
class MicroRequestDelegate final : public WithdrawRequestView::RequestDelegate {
 public:
  explicit MicroRequestDelegate(QBComplete complete) : completedDelegate(std::move(complete)) {}

 private:
  void OnBegin() override {}
  void OnSuccess() override { completedDelegate(true, {}); }
  void OnFailed(const std::string& errMsg) override { completedDelegate(false, errMsg); }

  QBComplete completedDelegate;
};

}  // namespace

void QBWithdrawView::OnCreate() { innerView = GetNode().At<WithdrawInnerView>("WithdrawInnerView"); }

QBWithdrawController::QBWithdrawController() : ViewController("QBViews/QBWithdrawView", ViewLayer::Middle) {
  ComponentRegistry::Register<WithdrawInnerView, BalancePanel, MoneyPanel, CoinPanel, WithdrawItem, ConditionPanel,
                              ConditionItem, HistoryPanel, HistoryItem, QBBalanceView>();
}

QBWithdrawController& QBWithdrawController::Inst() { return *Global::GetController<QBWithdrawController>(); }

void QBWithdrawController::Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate,
                                const ViewDelegarePtr& /*viewDelegare*/) {
  // If Open yields no view, the call ends here and the delegate hears nothing.
  if (const auto view = Inst().Open()) view->innerView->Show(withdrawType, amount, std::move(requestDelegate));
}

void QBWithdrawController::ShowMicro(int withdrawType, float amount, QBComplete completed) {
  Show(withdrawType, amount, std::make_shared<MicroRequestDelegate>(std::move(completed)));
}

void QBWithdrawController::CloseWindow() { Inst().Close(); }

void QBWithdrawController::FetchLists(Callback<bool> done) {
  // The pack hands on however many lists the server call delivers, in the same order. On failure
  // the stored lists stay as they were.
  const auto store = [done = std::move(done)](bool success, const auto&... lists) {
    if (success) LoginUserInfo::SetWithdrawDatas(lists...);
    done(success);
  };
  ServerNet::Inst().FetchAllWithdrawLimit(store, /*showLoading=*/true);
}

void QBWithdrawController::FetchList(eCurrencyType asset, Callback<bool> done) {
  const auto store = [asset, done = std::move(done)](bool success, const BalanceOptions& list) {
    if (success && asset == eCurrencyType::COIN) LoginUserInfo::SetCoinWithdrawDatas(list);
    if (success && asset == eCurrencyType::CASH) LoginUserInfo::SetMoneyWithdrawDatas(list);
    done(success);
  };
  ServerNet::Inst().WithdrawLimit(static_cast<int>(asset), store);
}

}  // namespace Quobin::SDK
