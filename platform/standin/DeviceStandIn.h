#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "platform/PhoneInfoWrapper.h"

namespace platform {

/// A plain phone. Its identifiers are made up once an install; none is read from the machine.
class DeviceStandIn : public PhoneInfoWrapper, public engine::Object {
 public:
  void getUniqueId() override;
  void getIdfa(engine::Callback<const std::string&> done) override;

  std::string android_id() override;
  std::string country() override { return "US"; }
  std::string getNetworkType() override;
  std::string getPhoneScreen() override;
  std::string getOperator() override { return "Test Mobile"; }
  std::string getOsVersionCode() override { return "33"; }
  std::string getOsVersionName() override { return "13"; }
  std::string getMac() override { return "02:00:00:00:00:00"; }
  std::string VersionCode() override { return "1"; }
  bool isIpad() override { return false; }
  bool checkvpn() override { return false; }
  bool checkroot() override { return false; }
  bool checkagency() override { return false; }
  bool getAppInstall(const std::string& pkgName) override;
  std::string deviceModel() override { return "Desktop"; }
  std::string deviceName() override { return "Test Phone"; }
  std::string systemLanguage() override { return "English"; }

  /// With false, a request for an identifier is never answered.
  bool answers = true;
  /// Replaces the whole answer to `getUniqueId`.
  std::optional<std::string> uniqueIdAnswer;
  std::vector<std::string> installedApps;

  int idRequests = 0;
};

}  // namespace platform
