#pragma once

#include <string>
#include <vector>

#include "sdk/core/device/AppsFlyerData.h"
#include "sdk/core/device/IPhoneInfo.h"

namespace Quobin::SDK {

/// The SDK's one access to the device, and the stored attribution record.
class PhoneInfoWrapper {
 public:
  /// The platform's object, chosen on first use.
  static IPhoneInfo& instance();

  /// Calls `act` once the identifiers are known, which may be at once. A plug-in may never answer.
  static void GetUniqueId(engine::Action act) { instance().GetUniqueId(std::move(act)); }
  /// Takes the plug-in's answer, "GAID:" and the advertising id.
  static void ReadUnique(const std::string& s) { instance().ReadUnique(s); }

  [[nodiscard]] static std::string gaid() { return instance().gaid(); }
  [[nodiscard]] static std::string oaid() { return instance().oaid(); }
  [[nodiscard]] static std::string batid() { return instance().batid(); }
  [[nodiscard]] static std::string imei() { return instance().imei(); }
  [[nodiscard]] static std::string androidId() { return instance().androidId(); }
  [[nodiscard]] static std::string pkgName() { return instance().pkgName(); }
  [[nodiscard]] static std::string country() { return instance().country(); }
  [[nodiscard]] static std::string brand() { return instance().brand(); }
  [[nodiscard]] static std::string deviceModel() { return instance().deviceModel(); }
  [[nodiscard]] static std::string language() { return instance().language(); }
  [[nodiscard]] static std::string getNetworkType() { return instance().getNetworkType(); }
  [[nodiscard]] static std::string getPhoneScreen() { return instance().getPhoneScreen(); }
  [[nodiscard]] static std::string getOperator() { return instance().getOperator(); }
  [[nodiscard]] static std::string getOsVersionCode() { return instance().getOsVersionCode(); }
  [[nodiscard]] static std::string getOsVersionName() { return instance().getOsVersionName(); }
  [[nodiscard]] static std::string getMac() { return instance().getMac(); }
  [[nodiscard]] static std::string VersionCode() { return instance().VersionCode(); }
  [[nodiscard]] static std::string VersionName() { return instance().VersionName(); }
  [[nodiscard]] static std::string idfa() { return instance().idfa(); }
  [[nodiscard]] static std::string idfv() { return instance().idfv(); }
  [[nodiscard]] static bool isIpad() { return instance().isIpad(); }
  [[nodiscard]] static bool isVpn() { return instance().isVpn(); }
  [[nodiscard]] static bool isRoot() { return instance().isRoot(); }
  [[nodiscard]] static bool isNetAgency() { return instance().isNetAgency(); }
  [[nodiscard]] static bool getAppInstall(const std::string& pkgName) { return instance().getAppInstall(pkgName); }

  /// A tip below the middle of the screen, and one in the middle, for `time` seconds.
  static void Toast(const std::string& content, float time) { instance().Toast(content, time); }
  static void ShowCenterToast(const std::string& content, float time) { instance().ShowCenterToast(content, time); }
  static void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                       const std::vector<std::string>& cc = {}) {
    instance().sendMail(mail, subject, content, cc);
  }
  /// Opens the app's store page. Throws `std::runtime_error` when that fails.
  static void ShowAppReview() { instance().ShowAppReview(); }

  /// The record held in memory, read from the preferences on first use. Changing it stores nothing.
  [[nodiscard]] static AppsFlyerData& afChannel();
  /// Holds the record and stores it.
  static void afChannel(AppsFlyerData record);
  /// The conversion data as it was received.
  [[nodiscard]] static std::string& afInfo();
  [[nodiscard]] static std::string& afInstaller();
  [[nodiscard]] static bool& isChannelAgency();
};

}  // namespace Quobin::SDK
