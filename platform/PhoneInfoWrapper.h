#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

/// The device plug-in: what only native code can tell about the phone. Any call may throw.
class PhoneInfoWrapper {
 public:
  virtual ~PhoneInfoWrapper() = default;
  static PhoneInfoWrapper& Inst();

  /// Android. `uniqueIdBack` follows in a later frame.
  virtual void getUniqueId() = 0;
  /// iPhone. Answers in a later frame, by when the install id is in the preference "iosbid".
  virtual void getIdfa(engine::Callback<const std::string&> done) = 0;

  [[nodiscard]] virtual std::string android_id() = 0;
  [[nodiscard]] virtual std::string country() = 0;
  [[nodiscard]] virtual std::string getNetworkType() = 0;
  [[nodiscard]] virtual std::string getPhoneScreen() = 0;
  [[nodiscard]] virtual std::string getOperator() = 0;
  [[nodiscard]] virtual std::string getOsVersionCode() = 0;
  [[nodiscard]] virtual std::string getOsVersionName() = 0;
  [[nodiscard]] virtual std::string getMac() = 0;
  [[nodiscard]] virtual std::string VersionCode() = 0;
  [[nodiscard]] virtual bool isIpad() = 0;
  [[nodiscard]] virtual bool checkvpn() = 0;
  [[nodiscard]] virtual bool checkroot() = 0;
  [[nodiscard]] virtual bool checkagency() = 0;
  [[nodiscard]] virtual bool getAppInstall(const std::string& pkgName) = 0;

  // Known on every platform.
  [[nodiscard]] virtual std::string deviceModel() = 0;
  [[nodiscard]] virtual std::string deviceName() = 0;
  /// The system language's name in English.
  [[nodiscard]] virtual std::string systemLanguage() = 0;

  /// "GAID:" and the advertising id. The SDK's root object listens with its `UniqueIdBack`.
  engine::Signal<const std::string&> uniqueIdBack;
};

}  // namespace platform
