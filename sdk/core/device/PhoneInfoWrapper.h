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
  static IPhoneInfo& Inst();

  /// Calls `act` once the identifiers are known, which may be at once. A plug-in may never answer.
  static void GetUniqueId(engine::Action act) { Inst().GetUniqueId(std::move(act)); }
  /// Takes the plug-in's answer, "GAID:" and the advertising id.
  static void ReadUnique(const std::string& s) { Inst().ReadUnique(s); }

  [[nodiscard]] static std::string gaid() { return Inst().gaid(); }
  [[nodiscard]] static std::string oaid() { return Inst().oaid(); }
  [[nodiscard]] static std::string batid() { return Inst().batid(); }
  [[nodiscard]] static std::string imei() { return Inst().imei(); }
  [[nodiscard]] static std::string androidId() { return Inst().androidId(); }
  [[nodiscard]] static std::string pkgName() { return Inst().pkgName(); }
  [[nodiscard]] static std::string country() { return Inst().country(); }
  [[nodiscard]] static std::string brand() { return Inst().brand(); }
  [[nodiscard]] static std::string deviceModel() { return Inst().deviceModel(); }
  [[nodiscard]] static std::string language() { return Inst().language(); }
  [[nodiscard]] static std::string getNetworkType() { return Inst().getNetworkType(); }
  [[nodiscard]] static std::string getPhoneScreen() { return Inst().getPhoneScreen(); }
  [[nodiscard]] static std::string getOperator() { return Inst().getOperator(); }
  [[nodiscard]] static std::string getOsVersionCode() { return Inst().getOsVersionCode(); }
  [[nodiscard]] static std::string getOsVersionName() { return Inst().getOsVersionName(); }
  [[nodiscard]] static std::string getMac() { return Inst().getMac(); }
  [[nodiscard]] static std::string VersionCode() { return Inst().VersionCode(); }
  [[nodiscard]] static std::string VersionName() { return Inst().VersionName(); }
  [[nodiscard]] static std::string idfa() { return Inst().idfa(); }
  [[nodiscard]] static std::string idfv() { return Inst().idfv(); }
  [[nodiscard]] static bool isIpad() { return Inst().isIpad(); }
  [[nodiscard]] static bool isVpn() { return Inst().isVpn(); }
  [[nodiscard]] static bool isRoot() { return Inst().isRoot(); }
  [[nodiscard]] static bool isNetAgency() { return Inst().isNetAgency(); }
  [[nodiscard]] static bool getAppInstall(const std::string& pkgName) { return Inst().getAppInstall(pkgName); }

  /// A tip below the middle of the screen, and one in the middle, for `time` seconds.
  static void Toast(const std::string& content, float time) { Inst().Toast(content, time); }
  static void ShowCenterToast(const std::string& content, float time) { Inst().ShowCenterToast(content, time); }
  static void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                       const std::vector<std::string>& cc = {}) {
    Inst().sendMail(mail, subject, content, cc);
  }
  /// Opens the app's store page. Throws `std::runtime_error` when that fails.
  static void ShowAppReview() { Inst().ShowAppReview(); }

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
