#pragma once

#include "sdk/framework/view/BaseController.h"
#include "sdk/withdraw/WithdrawRequestView.h"

namespace Quobin::SDK {

class QBWithdrawRequestView : public BaseView {
 public:
  engine::Ref<WithdrawRequestView> innerView;

 private:
  void OnCreate() override;
};

/// Opens the form, and sees its requests through whatever becomes of the form meanwhile.
class QBWithdrawRequestController : public ViewController<QBWithdrawRequestView> {
 public:
  struct Order {
    WithdrawLimitInfo option;
    int withdrawType = 0;
    std::string paymentType;
    /// For the server alone: no log and no tracked event may show it.
    std::string account;
    RequestDelegatePtr delegate;
  };

  QBWithdrawRequestController();
  [[nodiscard]] static QBWithdrawRequestController& Inst();

  static void Show(const WithdrawLimitInfo& withdrawData, int withdrawType, RequestDelegatePtr requestDelegate);
  static void CloseWindow();

  /// Does nothing while another request is under way, even one from a form that has been closed since.
  void Submit(const Order& order);
  [[nodiscard]] bool IsSending() const { return m_sending; }

 private:
  void OnReply(const Order& order, const MsgAckRoot& reply);

  bool m_sending = false;
};

}  // namespace Quobin::SDK
