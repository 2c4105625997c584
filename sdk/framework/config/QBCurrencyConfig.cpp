#include "sdk/framework/config/QBCurrencyConfig.h"

#include "sdk/framework/config/AssetUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

QBCurrencyConfig& QBCurrencyConfig::Instance() {
  return Engine::Utils::AssetUtils::Kept<QBCurrencyConfig>("货币资源丢失 QBCurrencyConfig");
}

void QBCurrencyConfig::OnLoaded() {
  for (SpriteAsset* currency : {&coin, &money}) currency->sprite = Resources::LoadSprite(currency->spritePath);
}

}  // namespace Quobin::SDK::Config
