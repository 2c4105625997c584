#include "sdk/framework/config/QBCurrencyIconConfig.h"

#include "engine/ui/Image.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

void QBCurrencyIconConfig::SetIcon(int type) {
  constexpr int kCoin = 0, kCash = 8;
  if (type == kCoin) SetIcon(QBCurrencyConfig::Instance().coin.sprite);
  if (type == kCash) SetIcon(QBCurrencyConfig::Instance().money.sprite);
}

// The image is looked up at each use, since icons are often set while their node has never been active.
void QBCurrencyIconConfig::SetIcon(SpritePtr sp) { GetNode().Require<Image>().SetSprite(std::move(sp)); }

void QBCurrencyIconConfig::FitSize(int frameSize) {
  if (const SpritePtr& sprite = GetNode().Require<Image>().GetSprite()) {
    GetNode().SetSize(GameUtils::GetFitSize(sprite->size, frameSize));
  }
}

}  // namespace Quobin::SDK::Config
