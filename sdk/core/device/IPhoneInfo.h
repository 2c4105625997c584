/*
 * Defines what the SDK can ask of a device, with a neutral default for nearly every question. A
 * platform has to supply only the request for the ids and the install id, and overrides whatever
 * else it knows. Callers request the ids first and read them in the callback, since the getters
 * only return what is already held.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The device as one platform sees it. A fact that a platform does not know is empty or false.
class IPhoneInfo {
 public:
  virtual ~IPhoneInfo() = default;

  // Ignored by default. `GaidPhoneInfo` overrides it to take an id that arrives as text and to
  // finish the pending request.
  virtual void ReadUnique(const std::string& /*s*/) {}
  // May run `act` before returning or much later, so code that needs the ids belongs inside `act`.
  virtual void GetUniqueId(engine::Action act) = 0;

  [[nodiscard]] virtual std::string gaid() const { return {}; }
  [[nodiscard]] virtual std::string oaid() const { return {}; }
  [[nodiscard]] virtual std::string batid() const = 0;
  [[nodiscard]] virtual std::string imei() const { return {}; }
  [[nodiscard]] virtual std::string androidId() const { return {}; }
  [[nodiscard]] virtual std::string pkgName() const;
  [[nodiscard]] virtual std::string country() const { return {}; }
  [[nodiscard]] virtual std::string brand() const { return {}; }
  [[nodiscard]] virtual std::string deviceModel() const { return {}; }
  [[nodiscard]] virtual std::string language() const { return {}; }
  [[nodiscard]] virtual bool isIpad() const { return false; }
  [[nodiscard]] virtual std::string getNetworkType() const { return {}; }
  [[nodiscard]] virtual std::string getPhoneScreen() const { return {}; }
  [[nodiscard]] virtual std::string getOperator() const { return {}; }
  [[nodiscard]] virtual std::string getOsVersionCode() const { return {}; }
  [[nodiscard]] virtual std::string getOsVersionName() const { return {}; }
  // False is also the default, so it does not prove that the app is absent.
  [[nodiscard]] virtual bool getAppInstall(const std::string& /*pkgName*/) const { return false; }
  [[nodiscard]] virtual std::string getMac() const { return {}; }
  [[nodiscard]] virtual bool isVpn() const { return false; }
  [[nodiscard]] virtual bool isRoot() const { return false; }
  [[nodiscard]] virtual bool isNetAgency() const { return false; }
  [[nodiscard]] virtual std::string VersionCode() const { return {}; }
  [[nodiscard]] virtual std::string VersionName() const { return {}; }
  [[nodiscard]] virtual std::string idfa() const { return {}; }
  [[nodiscard]] virtual std::string idfv() const { return {}; }

  virtual void Toast(const std::string& content, float time);
  virtual void ShowCenterToast(const std::string& content, float time);
  virtual void sendMail(const std::string& /*mail*/, const std::string& /*subject*/, const std::string& /*content*/,
                        const std::vector<std::string>& /*cc*/) {}
  virtual void ShowAppReview() {}

  // Separate from the values of the same names in `PhoneInfoWrapper`: setting one does not change
  // the other.
  std::string afInstaller, afInfo;
  bool isChannelAgency = false;
};

}  // namespace Quobin::SDK
