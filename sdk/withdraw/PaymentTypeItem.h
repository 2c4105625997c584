#pragma once

#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The payment methods, as the server names them.
namespace PaymentType {
inline constexpr std::string_view kPaypal = "Paypal", kCashApp = "CashApp", kGiftCard = "giftcard-amazon";
}  // namespace PaymentType

/// One method in the form's pop-up.
class PaymentTypeItem : public engine::Component {
 public:
  [[nodiscard]] bool isOn() const;
  void isOn(bool on);
  [[nodiscard]] const engine::SpritePtr& GetSprite() const;
  [[nodiscard]] const std::string& GetPaymentType() const { return type; }
  void SetSelectedAction(engine::Callback<PaymentTypeItem&> selected) { action = std::move(selected); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnClicked();

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> typeImage;
  std::string type;
  engine::Callback<PaymentTypeItem&> action;
};

}  // namespace Quobin::SDK
