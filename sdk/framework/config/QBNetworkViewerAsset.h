#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

/// Where the reports of requests end. The app keeps none of them.
struct QBNetworkViewerAsset {
  static constexpr std::string_view NW_KEY_REQUEST = "requestJson", NW_KEY_RESPONSE = "responseJson";

  struct NetworkInfo {
    std::string url, requestData, responseData;
    int status = 0;
    std::string additionalJson;
    ENGINE_RECORD(url, requestData, responseData, status, additionalJson)
  };

  /// An empty one, with `track` on, when the asset is missing.
  static QBNetworkViewerAsset& Instance();
  static void SetUpdateAction(engine::Callback<const NetworkInfo&> action);
  /// Takes the two payloads out of the report.
  static void Add(engine::StringMap& report);

  std::vector<NetworkInfo> networkInfos;
  bool track = true;
  engine::Callback<const NetworkInfo&> UpdateAction;
  ENGINE_RECORD(networkInfos, track)
};

}  // namespace Quobin::SDK::Config
