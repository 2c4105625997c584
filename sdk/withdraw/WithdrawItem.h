#pragma once

#include "sdk/core/server/AccountRecords.h"
#include "sdk/withdraw/ItemPool.h"

namespace Quobin::SDK {

/// The card of one option.
class WithdrawItem : public engine::Component {
 public:
  void SetData(WithdrawLimitInfo option);
  /// A method without a wording of its own gets the template's.
  void SetType(std::string_view paymentType);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnClick();
  /// Tells the player when the balance does not reach.
  [[nodiscard]] bool CheckBalance() const;
  void TrackClick(const char* reason = nullptr) const;

  engine::Ref<engine::Text> amountText, tipsText, paymentText;
  engine::Ref<engine::Image> commonPaymentImage;
  engine::SpritePtr paypalSprite, amazonSprite, plainSprite;
  std::string plainText;
  WithdrawLimitInfo data;
};

/// One list of cards.
class WithdrawCards : public ItemPool<WithdrawItem> {
 public:
  /// Replaces the cards. The list decides which asset pays for them, whatever the server says of each.
  void Layout(const WithdrawOptions& options, eCurrencyType asset);
};

}  // namespace Quobin::SDK
