#pragma once

#include "puzzle/ui/OfferDisplay.h"

namespace HXGame {

/// A row of the shop.
class ShopItem : public OfferDisplay {
 public:
  /// `callback` is told of the buy button.
  void InitData(const ShopItemData& data, Callback<const ShopItemData&> callback);

  void Bind(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Button> m_BuyBtn;
  Ref<Text> m_Amount, m_Title;
  Callback<const ShopItemData&> m_BuyCallback;
};

}  // namespace HXGame
