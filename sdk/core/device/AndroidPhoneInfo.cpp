#include "sdk/core/device/AndroidPhoneInfo.h"

#include <stdexcept>

#include "platform/LinkOpener.h"
#include "platform/MailComposer.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

bool AndroidPhoneInfo::getAppInstall(const std::string& pkgName) const {
  try {
    return jc.getAppInstall(pkgName);
  } catch (const std::exception& error) {
    WMDebug::LogError(error.what());
    return false;
  }
}

void AndroidPhoneInfo::sendMail(const std::string& mail, const std::string& subject, const std::string& content,
                                const std::vector<std::string>& cc) {
  try {
    platform::MailComposer::Inst().Compose({
        .to = mail,
        .cc = cc,
        .subject = subject,
        .body = fmt::format("From Version:{} GID:{} Message:\n{}", VersionName(), gaid(), content),
        .type = "plain/text",
        .chooserTitle = "Choose Email Client",
    });
  } catch (const std::exception& error) {
    WMDebug::LogFormat("发送邮件错误:{}", error.what());
  }
}

void AndroidPhoneInfo::ShowAppReview() {
  if (!platform::LinkOpener::Inst().Open("market://details?id=" + pkgName())) {
    throw std::runtime_error("the store page cannot be opened");
  }
}

}  // namespace Quobin::SDK
