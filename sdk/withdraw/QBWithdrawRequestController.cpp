/*
 * Sends withdrawal requests and books their outcome, apart from the form, so that closing the form
 * loses nothing. Submit takes one Order at a time, guarded by m_sending, and picks the server call
 * for prizes or the one for balances. The reply goes through OnReply to Accept or Refuse, which
 * tell the host's delegate, show a toast and, for balance kinds, debit the account or track the
 * failure. A success that arrives late goes straight to Accept.
 */
#include "sdk/withdraw/QBWithdrawRequestController.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "sdk/core/Core.h"
#include "sdk/withdraw/PaymentTypeItem.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

using namespace WithdrawRules;

namespace {

using Order = QBWithdrawRequestController::Order;
using RequestDelegate = WithdrawRequestView::RequestDelegate;

/// A host that throws must not keep the request from being sent or booked.
template <class... Args>
void Tell(const Order& order, void (RequestDelegate::*notice)(const Args&...), const Args&... args) {
  // Unary * binds tighter than .*, so the notice is called on the delegate itself, not on the
  // pointer to it.
  if (order.delegate) Guarded([&] { (*order.delegate.*notice)(args...); });
}

void Debit(const WithdrawLimitInfo& option) {
  const eCurrency currency = PaidInCash(option) ? LoginUserInfo::currency() : eCurrency::GOLD;
  // The local account is floored at Money(), since the balance may have shrunk between the click
  // and the reply.
  LoginUserInfo::SetAccount(currency, std::max(BalanceAfter(option, LoginUserInfo::GetAccount(currency)), Money()));
  QBWithdrawController::FetchList(PaidInCash(option) ? eCurrencyType::CASH : eCurrencyType::COIN);
  AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_submitclick_1,
                               {"type", TrackedAsset(option.costType)});
  LoginUserInfo::NoticeAccountChange();
}

void Accept(const Order& order) {
  Tell(order, &RequestDelegate::OnSuccess);
  // A prize is not drawn from a balance, so nothing is debited for it.
  if (!WithdrawInnerView::ForFix(order.withdrawType)) Debit(order.option);
  GameToastView::Show("Successfully,Please wait 7 working days.");

  // A form opened anew for the same card would invite the same request again; any other is the player's business.
  const Ref<WithdrawRequestView> form = WithdrawRequestView::Instance();
  if (form && form->IsFor(order.option, order.withdrawType)) QBWithdrawRequestController::CloseWindow();
}

void Refuse(const Order& order, const std::string& reason) {
  // A server may quote the account that it refuses, and hosts track the reason too.
  const std::string msg = MaskAccount(reason, order.account);
  Tell(order, &RequestDelegate::OnFailed, msg);
  GameToastView::Show("Fail,please try again later.");
  if (!WithdrawInnerView::ForFix(order.withdrawType))
    WithdrawRequestView::TrackWithdrawFail(order.option.costType, msg);
}

}  // namespace

void QBWithdrawRequestView::OnCreate() { innerView = GetNode().At<WithdrawRequestView>("WithdrawRequestView"); }

QBWithdrawRequestController::QBWithdrawRequestController()
    : ViewController("QBViews/QBWithdrawRequestView", ViewLayer::Middle) {
  ComponentRegistry::Register<WithdrawRequestView, PaymentTypeItem>();
}

QBWithdrawRequestController& QBWithdrawRequestController::Inst() {
  return *Global::GetController<QBWithdrawRequestController>();
}

void QBWithdrawRequestController::Show(const WithdrawLimitInfo& withdrawData, int withdrawType,
                                       RequestDelegatePtr requestDelegate) {
  if (const auto view = Inst().Open()) view->innerView->Show(withdrawData, withdrawType, std::move(requestDelegate));
}

void QBWithdrawRequestController::CloseWindow() { Inst().Close(); }

void QBWithdrawRequestController::Submit(const Order& order) {
  // The exchange sets the flag and returns its old value before OnBegin runs, so a host that
  // submits again from within that notice is turned away.
  if (std::exchange(m_sending, true)) return;
  Tell(order, &RequestDelegate::OnBegin);

  // The order is captured by copy, because the caller's reference may be gone when the reply
  // comes.
  const auto back = WhileAlive([this, order](const MsgAckRoot& reply) { OnReply(order, reply); });
  // Told that it failed, the form would stay up with a live button that books the same withdrawal again.
  const auto late = WhileAlive([order](const MsgAckRoot& reply) {
    // A late failure is dropped, and m_sending is left alone, as it may belong to another request
    // by then.
    if (reply.Succeeded()) Accept(order);
  });
  if (WithdrawInnerView::ForFix(order.withdrawType)) {
    // The two records declare their members in different orders, and designated initializers must
    // follow the order of declaration. A prize is identified by its kind, a balance withdrawal by
    // its asset.
    ServerNet::Inst().WithdrawFixedApply({.shoukuanzhanghao = order.account,
                                          .tixianleixing = order.withdrawType,
                                          .total = order.option.total,
                                          .zhifufangshi = order.paymentType},
                                         back, late);
  } else {
    ServerNet::Inst().WithdrawApply({.zichanleixing = order.option.costType,
                                     .total = order.option.total,
                                     .zhifufangshi = order.paymentType,
                                     .shoukuanzhanghao = order.account},
                                    back, late);
  }
}

void QBWithdrawRequestController::OnReply(const Order& order, const MsgAckRoot& reply) {
  // Cleared before the outcome is told, so that a host can start the next request from its notice.
  m_sending = false;
  reply.Succeeded() ? Accept(order) : Refuse(order, reply.msg);
}

}  // namespace Quobin::SDK
