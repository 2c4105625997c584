#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "sdk/framework/config/AssetUtils.h"

namespace HXGame {

/// What whoever publishes the game fills in, in `assets/AppSettings.json`.
struct AppSettings {
  static AppSettings& Instance() { return Quobin::Engine::Utils::AssetUtils::Kept<AppSettings>(); }

  std::string privacyPolicyUrl;
  /// As the rules of the cash activity are to print it.
  std::string activityStartDate;
  ENGINE_RECORD(privacyPolicyUrl, activityStartDate)
};

}  // namespace HXGame
