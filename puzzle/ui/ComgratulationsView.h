/*
 * Declares a window that Show reveals and fills from shop data, and that Close hides without
 * destroying its node.
 */
#pragma once

#include "puzzle/ui/OfferDisplay.h"

namespace HXGame {

/// Shows what was bought.
class ComgratulationsView : public OfferDisplay {
 public:
  void Show(const ShopItemData& data);
  void Close() { GetNode().SetActive(false); }

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> m_Get, m_Close;
};

}  // namespace HXGame
