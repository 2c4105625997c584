#pragma once

#include "platform/PhoneInfoWrapper.h"
#include "sdk/core/device/GaidPhoneInfo.h"

namespace Quobin::SDK {

class AndroidPhoneInfo : public GaidPhoneInfo {
 public:
  [[nodiscard]] std::string androidId() const override { return jc.android_id(); }
  [[nodiscard]] std::string country() const override { return jc.country(); }
  [[nodiscard]] bool isIpad() const override { return jc.isIpad(); }
  [[nodiscard]] std::string getNetworkType() const override { return jc.getNetworkType(); }
  [[nodiscard]] std::string getPhoneScreen() const override { return jc.getPhoneScreen(); }
  [[nodiscard]] std::string getOperator() const override { return jc.getOperator(); }
  [[nodiscard]] std::string getOsVersionCode() const override { return jc.getOsVersionCode(); }
  [[nodiscard]] std::string getOsVersionName() const override { return jc.getOsVersionName(); }
  [[nodiscard]] bool getAppInstall(const std::string& pkgName) const override;
  [[nodiscard]] std::string getMac() const override { return jc.getMac(); }
  [[nodiscard]] bool isVpn() const override { return jc.checkvpn(); }
  [[nodiscard]] bool isRoot() const override { return jc.checkroot(); }
  [[nodiscard]] bool isNetAgency() const override { return jc.checkagency(); }
  [[nodiscard]] std::string VersionCode() const override { return jc.VersionCode(); }

  void sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                const std::vector<std::string>& cc) override;
  void ShowAppReview() override;

 private:
  void AskForGaid() override { jc.getUniqueId(); }

  platform::PhoneInfoWrapper& jc = platform::PhoneInfoWrapper::Inst();
};

}  // namespace Quobin::SDK
