#pragma once

#include "puzzle/ui/OfferDisplay.h"

namespace HXGame {

class Toast;

/// Asks the player to confirm a purchase, and pays.
class BuyView : public OfferDisplay {
 public:
  /// `callback` gets the outcome of each payment, also after this view was closed.
  void Show(const ShopItemData& data, engine::Callback<const ShopItemData&, bool> callback);
  void Close() { GetNode().SetActive(false); }

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Buy();
  void ShowBuying(bool buying);

  engine::Ref<engine::Button> m_Buy, m_Close;
  engine::Ref<engine::Text> m_Amount;
  engine::Ref<Toast> m_Toast;
  /// Turns on the Buy button while the purchase is on its way.
  engine::Ref<engine::Node> m_Buying;
  engine::Callback<const ShopItemData&, bool> m_callback;
  bool m_isBuying = false;
};

}  // namespace HXGame
