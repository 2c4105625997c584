/*
 * Fills in the currency's icon and name once, at start, from the shared configuration. A node may
 * have an image, a text, both or neither.
 */
#include "sdk/framework/view/CurrencyUtil.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/framework/util/GameUtils.h"

namespace KJ {

using namespace engine;
using namespace Quobin::SDK;

void CurrencyUtil::Bind(Fields& fields) { ENGINE_BIND(fields, currencyUsage, upper); }

void CurrencyUtil::OnStart() {
  const auto& currencies = QBCurrencyConfig::Instance();
  if (auto* image = GetNode().Get<Image>()) {
    image->SetSprite((currencyUsage == CurrencyUsage::Coin ? currencies.coin : currencies.money).sprite);
  }
  if (auto* text = GetNode().Get<Text>()) {
    std::string name = currencies.coin.name;
    // The parameter is unsigned because `std::toupper` is undefined for the negative values that
    // bytes outside ASCII can have as plain `char`.
    if (upper) std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
    text->SetText(GameUtils::ReplaceAll(text->GetText(), "{0}", name));
  }
}

}  // namespace KJ
