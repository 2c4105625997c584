/*
 * Fills the icon in two steps: the prop's sprite at once, then the picture from the offer's URL
 * when it loads. The copy kept in `m_Data` is what a late picture is checked against, so it is set
 * before the load begins.
 */
#include "puzzle/ui/OfferDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/view/WebImageManager.h"

namespace HXGame {

using namespace engine;

std::optional<double> PriceOf(const ShopItemData& offer) {
  const auto price = Quobin::SDK::GameUtils::ParseDouble(offer.price);
  // "0" is a valid price, while "-1" gives nothing; so does a NaN, which fails the comparison.
  return price && *price >= 0 ? price : std::nullopt;
}

void OfferDisplay::BindOffer(Fields& fields) {
  ENGINE_BIND(fields, m_Icon, m_Num);
  fields.Optional("m_Gold", m_Gold);
  fields.Optional("m_Cash", m_Cash);
}

void OfferDisplay::ShowOffer(const ShopItemData& offer) {
  m_Data = offer;
  if (m_Gold) m_Gold->SetActive(offer.currencyType == kCoinCurrency);
  if (m_Cash) m_Cash->SetActive(offer.currencyType == kCashCurrency);
  m_Icon->SetSprite(Quobin::SDK::QBPropConfig::Instance().FindPrpoInfo(std::to_string(offer.id)).icon);
  // The URL is captured by value because `offer` is only borrowed for this call. A null picture
  // leaves the prop's sprite in place.
  const auto showPicture = [this, url = offer.imageUrl](SpritePtr picture) {
    // A pop-up may be showing another offer by now.
    if (picture && url == m_Data.imageUrl) m_Icon->SetSprite(std::move(picture));
  };
  // Fitted to the icon that shows it, not to the whole window.
  Quobin::SDK::WebImageManager::Instance().LoadImage(offer.imageUrl, WhileAlive(showPicture), &m_Icon->GetNode());
}

}  // namespace HXGame
