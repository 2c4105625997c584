#pragma once

#include "puzzle/ui/OfferDisplay.h"

namespace HXGame {

class Toast;

/// Asks the player to confirm a purchase, and pays.
class BuyView : public OfferDisplay {
 public:
  /// `callback` gets the outcome of each payment, also after this view was closed.
  void Show(const ShopItemData& data, Callback<const ShopItemData&, bool> callback);
  void Close() { GetNode().SetActive(false); }

  void Bind(Fields& fields) override;

 private:
  void OnCreate() override;
  void Buy();

  Ref<Button> m_Buy, m_Close;
  Ref<Text> m_Amount;
  Ref<Toast> m_Toast;
  Callback<const ShopItemData&, bool> m_callback;
  bool m_isBuying = false;
};

}  // namespace HXGame
