#include "sdk/framework/config/AssetUtil.h"

#include "sdk/framework/config/QBCurrencyConfig.h"

namespace Quobin::SDK {

using namespace engine;

SpritePtr AssetUtil::GetCurrencySprite(std::string_view type) {
  if (type == "GOLD") return QBCurrencyConfig::Instance().coin.sprite;
  if (type == "USD") return QBCurrencyConfig::Instance().money.sprite;
  return nullptr;
}

QBPropConfig::PropInfo AssetUtil::GetPropInfo() { return QBPropConfig::Instance().GetRandomPropInfo(); }

}  // namespace Quobin::SDK
