#pragma once

#include "sdk/core/device/IPhoneInfo.h"

namespace Quobin::SDK {

/// The iPhone's device object: a component, since the native side answers to a scene object.
class IOSPhoneInfo : public engine::Component, public IPhoneInfo {
 public:
  /// Receives whether something was shared, and where to.
  using ShareDelegate = engine::Callback<bool, const std::string&>;

  /// On the node "IOSPhoneInfo", which is made on first use on any platform.
  static IOSPhoneInfo& Inst();

  void GetUniqueId(engine::Action act) override;
  void OnGetIDFA(const std::string& idfa);
  [[nodiscard]] std::string batid() const override;
  [[nodiscard]] std::string idfa() const override { return m_idfa; }

  void Share(const std::string& subject, const std::string& content, const std::string& imagePath,
             ShareDelegate delegate);
  void OnShareComplete(const std::string& type);
  void OnShareCancel(const std::string& type);

  void InitLocalPush(engine::Callback<const std::string&> callback) { m_localPushBack = std::move(callback); }
  void OnLocalNotification(const std::string& id) { m_localPushBack(id); }
  /// Local notifications are not scheduled on any platform.
  static void AddLocalPush(const auto&... /*notification*/) {}
  static void ClearBadgeNumber() {}
  static void RemoveAllPendingNotificationRequests() {}

 private:
  void OnCreate() override;

  std::string m_idfa;
  engine::Action uniqueBack;
  ShareDelegate m_shareBack;
  engine::Callback<const std::string&> m_localPushBack;
};

}  // namespace Quobin::SDK
