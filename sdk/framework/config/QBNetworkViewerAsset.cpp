#include "sdk/framework/config/QBNetworkViewerAsset.h"

#include "sdk/framework/config/AssetUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

QBNetworkViewerAsset& QBNetworkViewerAsset::Instance() {
  return Engine::Utils::AssetUtils::KeptOrEmpty<QBNetworkViewerAsset>();
}

void QBNetworkViewerAsset::SetUpdateAction(Callback<const NetworkInfo&> action) {
  Instance().UpdateAction = std::move(action);
}

void QBNetworkViewerAsset::Add(StringMap& report) {
  report.erase(NW_KEY_REQUEST);
  report.erase(NW_KEY_RESPONSE);
}

}  // namespace Quobin::SDK::Config
