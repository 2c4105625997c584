#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "sdk/core/server/AccountRecords.h"

namespace Quobin::SDK {

class PaymentTypeItem;

/// The form: a payment method, and the receiving account twice. It checks what was typed; its controller sends it.
class WithdrawRequestView : public engine::Component {
 public:
  /// Each request that is sent gives one `OnBegin`, and later one of the other two. After a failure the player may try
  /// again.
  class RequestDelegate {
   public:
    virtual ~RequestDelegate() = default;
    virtual void OnBegin() = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFailed(const std::string& errMsg) = 0;
  };

  /// Empty while the form is closed.
  static engine::Ref<WithdrawRequestView>& Instance() { return engine::Instance<WithdrawRequestView>(); }

  void Show(const WithdrawLimitInfo& option, int type, std::shared_ptr<RequestDelegate> delegate);
  [[nodiscard]] bool IsFor(const WithdrawLimitInfo& option, int type) const;
  /// `type` is the asset that was to pay.
  static void TrackWithdrawFail(int type, const std::string& msg);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Update() override;

  void Layout(const WithdrawLimitInfo& option);
  void OnPaymentTypeSelected(PaymentTypeItem& item);
  void OnPaymentTypeClicked();
  void HidePaymentType();
  void SlidePopup(float shade, float y, engine::Action then = {});
  void OnBackClicked();
  void OnWithdrawClicked();
  /// Tells the player what is wrong with the input, if anything is.
  [[nodiscard]] bool CheckInput() const;

  engine::Ref<engine::Button> backBtn, withdrawBtn, withdrawTypeBtn, typeView;
  engine::Ref<engine::Text> amountText, tipsText, accountInputTitle, confirmInputTitle, accountPlaceholder,
      confirmPlaceholder;
  engine::Ref<engine::Image> withdrawTypeImage;
  engine::Ref<engine::InputField> accountInput, confirmInput;
  engine::Ref<engine::Node> typePopupView, methodFields, noMethodObj, sendingObj;
  std::vector<engine::Ref<PaymentTypeItem>> withdrawTypeItems;

  /// Empty when the option has no method that the form knows.
  engine::Ref<PaymentTypeItem> selectPaymentType;
  WithdrawLimitInfo withdrawData;
  int withdrawType = 0;
  std::shared_ptr<RequestDelegate> requestDelegate;
  engine::Tween popupMotion;
};

using RequestDelegatePtr = std::shared_ptr<WithdrawRequestView::RequestDelegate>;

}  // namespace Quobin::SDK
