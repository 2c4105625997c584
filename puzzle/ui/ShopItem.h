#pragma once

#include "puzzle/ui/OfferDisplay.h"

namespace HXGame {

/// A row of the shop.
class ShopItem : public OfferDisplay {
 public:
  /// `callback` is told of the buy button.
  void InitData(const ShopItemData& data, engine::Callback<const ShopItemData&> callback);

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> m_BuyBtn;
  engine::Ref<engine::Text> m_Amount, m_Title;
  engine::Callback<const ShopItemData&> m_BuyCallback;
};

}  // namespace HXGame
