#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

/// The props that a reward can be.
struct QBPropConfig {
  struct PropInfo {
    int id = 0;
    int weight = 0;
    std::string description;
    engine::SpritePtr icon;
    std::string iconPath;
    ENGINE_RECORD(id, weight, description, ENGINE_KEY("icon", iconPath))
  };

  /// An empty one, and an error each time, while the asset is missing.
  static QBPropConfig& Instance();

  /// A prop drawn by weight.
  [[nodiscard]] PropInfo GetRandomPropInfo() const;
  /// The prop remembered for a game code, drawn now if there is none; `remove` forgets it afterwards.
  PropInfo GetRandomPropInfo(const std::string& code, bool remove);
  /// An unknown id is logged, and gives an entry with the default icon.
  [[nodiscard]] PropInfo FindPrpoInfo(std::string_view id) const;
  /// The same, remembered for `code` unless that has a prop already.
  PropInfo FindPrpoInfo(const std::string& code, std::string_view id, bool remove);

  void OnLoaded();

  std::vector<PropInfo> propInfos;
  std::map<std::string, PropInfo> getDic;
  ENGINE_RECORD(propInfos)
};

}  // namespace Quobin::SDK::Config
