#pragma once

#include <string_view>

#include "sdk/framework/config/QBPropConfig.h"

namespace Quobin::SDK {

class AssetUtil {
 public:
  /// The coin for "GOLD", the cash for "USD", else null.
  [[nodiscard]] static engine::SpritePtr GetCurrencySprite(std::string_view type);
  /// A prop drawn by weight.
  [[nodiscard]] static QBPropConfig::PropInfo GetPropInfo();
};

}  // namespace Quobin::SDK
