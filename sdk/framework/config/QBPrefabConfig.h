#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

/// Templates that take the place of those that the controllers name.
struct QBPrefabConfig {
  struct PrefabInfo {
    int index = 0;
    /// A view's class name, and the path of its template.
    std::string viewType, prefab;
    ENGINE_RECORD(index, viewType, prefab)
  };

  /// An empty one, and an error each time, while the asset is missing.
  static QBPrefabConfig& Instance();

  /// A new copy of the template that is listed for the class; null when there is none.
  template <class T>
  engine::Node* FindView(engine::Node* parent = nullptr) const {
    return FindView(engine::TypeName<T>(), parent);
  }
  engine::Node* FindView(std::string_view viewType, engine::Node* parent = nullptr) const;

  std::vector<PrefabInfo> prefabInfos;
  ENGINE_RECORD(prefabInfos)
};

}  // namespace Quobin::SDK::Config
