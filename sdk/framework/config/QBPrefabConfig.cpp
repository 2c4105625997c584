#include "sdk/framework/config/QBPrefabConfig.h"

#include "sdk/framework/config/AssetUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

QBPrefabConfig& QBPrefabConfig::Instance() {
  return Engine::Utils::AssetUtils::Kept<QBPrefabConfig>("prefab配置资源丢失 QBPrefabConfig");
}

Node* QBPrefabConfig::FindView(std::string_view viewType, Node* parent) const {
  for (const PrefabInfo& info : prefabInfos) {
    if (info.viewType == viewType) return Resources::Instantiate(info.prefab, parent);
  }
  return nullptr;
}

}  // namespace Quobin::SDK::Config
