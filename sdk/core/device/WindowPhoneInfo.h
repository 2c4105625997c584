/*
 * Describes the device wherever the platform is neither Android nor iPhone, using constants for
 * facts that the base class leaves empty. The base class stores the random id at the first
 * request, so later runs find it and do not draw another.
 */
#pragma once

#include "sdk/core/device/GaidPhoneInfo.h"

namespace Quobin::SDK {

/// The editor's device: fixed facts and a random advertising id.
class WindowPhoneInfo : public GaidPhoneInfo {
 public:
  [[nodiscard]] std::string country() const override { return "CN"; }
  [[nodiscard]] std::string getNetworkType() const override { return "wifi"; }
  [[nodiscard]] std::string getPhoneScreen() const override { return "720P(720x1280)"; }
  [[nodiscard]] std::string getOperator() const override { return "中国移动"; }
  [[nodiscard]] std::string getOsVersionCode() const override { return "9"; }
  [[nodiscard]] std::string getOsVersionName() const override { return "9.1.0"; }
  [[nodiscard]] std::string getMac() const override { return "ac:dd:1d:a3"; }

 private:
  void AskForGaid() override;
};

}  // namespace Quobin::SDK
