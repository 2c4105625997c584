#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

/// The names and icons of coins and cash.
struct QBCurrencyConfig {
  struct SpriteAsset {
    std::string name;
    engine::SpritePtr sprite;
    std::string spritePath;
    ENGINE_RECORD(name, ENGINE_KEY("sprite", spritePath))
  };

  /// An empty one, and an error each time, while the asset is missing.
  static QBCurrencyConfig& Instance();

  void OnLoaded();

  SpriteAsset coin, money;
  ENGINE_RECORD(coin, money)
};

}  // namespace Quobin::SDK::Config
