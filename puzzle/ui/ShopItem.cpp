/*
 * Fills a shop row from one offer and reports a click on its buy button to the owner of the list.
 * InitData must come before the first click, because the handler calls the callback stored there.
 */
#include "puzzle/ui/ShopItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/Amounts.h"

namespace HXGame {

using namespace engine;

namespace {

// Empty for an offer without a readable price or in a currency other than these two.
std::string PriceText(const ShopItemData& offer) {
  const auto price = PriceOf(offer);
  if (price && offer.currencyType == kCoinCurrency) return CoinText(*price);
  if (price && offer.currencyType == kCashCurrency) return PlainText(*price);
  return {};
}

}  // namespace

void ShopItem::Bind(Fields& fields) {
  BindOffer(fields);
  ENGINE_BIND(fields, m_BuyBtn, m_Amount, m_Title);
}

void ShopItem::OnCreate() {
  m_BuyBtn->onClick.Add(WhileAlive([this] { m_BuyCallback(m_Data); }));
}

void ShopItem::InitData(const ShopItemData& data, Callback<const ShopItemData&> callback) {
  m_BuyCallback = std::move(callback);
  ShowOffer(data);
  m_Title->SetText(data.title);
  m_Num->SetText(fmt::format("x{}", data.amount));
  m_Amount->SetText(PriceText(data));
}

}  // namespace HXGame
