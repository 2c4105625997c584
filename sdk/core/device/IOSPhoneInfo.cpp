/*
 * Passes requests for the advertising identifier and for sharing to the platform layer, and holds
 * the caller's callback until the answer arrives. Each kind of request has a single slot, which
 * belongs to the latest caller. Share results are logged and then handed on as a flag and a type.
 */
#include "sdk/core/device/IOSPhoneInfo.h"

#include "engine/storage/Preferences.h"
#include "platform/PhoneInfoWrapper.h"
#include "platform/ShareSheet.h"
#include "sdk/framework/util/Singletion.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

IOSPhoneInfo& IOSPhoneInfo::Inst() { return SceneSingle<IOSPhoneInfo>(); }

void IOSPhoneInfo::OnCreate() { Instance<IOSPhoneInfo>() = this; }

void IOSPhoneInfo::GetUniqueId(Action act) {
  uniqueBack = std::move(act);
  platform::PhoneInfoWrapper::Inst().getIdfa(WhileAlive(&IOSPhoneInfo::OnGetIDFA));
}

void IOSPhoneInfo::OnGetIDFA(const std::string& idfa) {
  // Stored before the callback runs, so that the callback can already read it through `idfa`.
  m_idfa = idfa;
  // The slot is emptied first, so a new request made by the callback is kept.
  std::exchange(uniqueBack, {})();
}

std::string IOSPhoneInfo::batid() const { return Preferences::Inst().GetString("iosbid"); }

void IOSPhoneInfo::Share(const std::string& subject, const std::string& content, const std::string& imagePath,
                         ShareDelegate delegate) {
  m_shareBack = std::move(delegate);
  platform::ShareSheet::Inst().Share(
      {subject, content, imagePath}, WhileAlive([this](platform::ShareResult result, const std::string& type) {
        // Any result other than `Shared` is reported as a cancel.
        result == platform::ShareResult::Shared ? OnShareComplete(type) : OnShareCancel(type);
      }));
}

void IOSPhoneInfo::OnShareComplete(const std::string& type) {
  WMDebug::LogFormat("分享完成：{}", type);
  m_shareBack(true, type);
}

void IOSPhoneInfo::OnShareCancel(const std::string& type) {
  WMDebug::LogFormat("分享取消：{}", type);
  m_shareBack(false, type);
}

}  // namespace Quobin::SDK
