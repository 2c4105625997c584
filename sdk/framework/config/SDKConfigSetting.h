#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Config {

ENGINE_ENUM(MonetizationType, IronSource, Max)

/// The server, the keys and the feature switches.
struct SDKConfigSetting {
  static constexpr const char* sdk_Version_Name = "2.5.4";
  static constexpr const char* sdk_Version_Code = "28";

  /// The defaults below while the asset is missing.
  static SDKConfigSetting& Instance();

  /// Lays a JSON object over the settings. Bad JSON, an unknown setting or a wrong value changes nothing and throws a
  /// `std::runtime_error` that names `source` and the setting.
  void Overlay(std::string_view json, std::string_view source = "settings");
  void OverlayFile(const std::string& path);

  bool debugModel = false;
  std::string serverUrl, serverUrlTmp;
  std::string appKey, appSecret;
  std::string ironSourceAppKey;
  std::string afDevKey, afAppId, oneLinkID;
  MonetizationType monetizationType = MonetizationType::IronSource;
  std::string insUnitId, videoUnitId, bannerUnitId, maxAppKey;
  bool floatBoxGame = true, bubbleBoxGame = true, popBoxGame = true;
  bool multipleGame = true, offlineGame = true, passBoxGame = true;
  /// Whether these start by themselves, without waiting for the host's leave.
  bool fragment = true, threeDay = true, novice = true;
  std::vector<std::string> multipleGameCodes;
  std::string customerMail, mailTheme;
  bool appReview = false;
  ENGINE_RECORD(debugModel, serverUrl, serverUrlTmp, appKey, appSecret, ironSourceAppKey, afDevKey, afAppId, oneLinkID,
                monetizationType, insUnitId, videoUnitId, bannerUnitId, maxAppKey, floatBoxGame, bubbleBoxGame,
                popBoxGame, multipleGame, offlineGame, passBoxGame, fragment, threeDay, novice, multipleGameCodes,
                customerMail, mailTheme, appReview)
};

}  // namespace Quobin::SDK::Config
