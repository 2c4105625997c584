#pragma once

#include <optional>

#include "puzzle/flow/HXGame.h"
#include "puzzle/flow/ShopItemData.h"

namespace HXGame {

inline constexpr std::string_view kCoinCurrency = "GOLD", kCashCurrency = "USD";

/// Nothing when the price is no number, or a negative one.
[[nodiscard]] std::optional<double> PriceOf(const ShopItemData& offer);

/// What the shop's row and its two pop-ups share: an offer's picture, and the badge of its currency.
class OfferDisplay : public engine::Component {
 protected:
  /// Shows the prop's own icon until the offer's picture has arrived.
  void ShowOffer(const ShopItemData& offer);
  void BindOffer(engine::Fields& fields);

  ShopItemData m_Data;
  engine::Ref<engine::Text> m_Num;

 private:
  engine::Ref<engine::Image> m_Icon;
  /// Only where a price is shown.
  engine::Ref<engine::Node> m_Gold, m_Cash;
};

}  // namespace HXGame
