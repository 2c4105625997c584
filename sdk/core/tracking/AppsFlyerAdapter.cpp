#include "sdk/core/tracking/AppsFlyerAdapter.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "platform/Attribution.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

void AppsFlyerAdapter::Track(const std::string& eventName, const std::optional<StringMap>& values) {
  platform::Attribution& attribution = platform::Attribution::Inst();
  if (attribution.IsStopped()) return WMDebug::Log("AppsFlyerAdapter->attribution is not running");
  WMDebug::LogFormat("AppsFlyerAdapter->上传事件:{}={}", eventName, ToJson(values));
  attribution.SendEvent(eventName, values);
}

void AppsFlyerAdapter::GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                          LinkCallback completeCallback) {
  GenerateInviteLink(oneLinkId, inviteCode, std::nullopt, std::move(completeCallback));
}

void AppsFlyerAdapter::GenerateInviteLink(const std::string& oneLinkId, const std::string& inviteCode,
                                          const std::optional<StringMap>& extendDict, LinkCallback completeCallback) {
  if (oneLinkId.empty()) {
    WMDebug::Log("AppsFlyerAdapter->no invite link id is configured");
    return completeCallback({});
  }
  const std::string inviteKey = oneLinkId + inviteCode + (extendDict ? GameUtils::MD5String(ToJson(*extendDict)) : "");
  if (Preferences::Inst().HasKey(inviteKey)) {
    WMDebug::Log("appsflyer:has key");
    return completeCallback(Preferences::Inst().GetString(inviteKey));
  }

  // Each caller asks anew, in case an earlier question is never answered; the first answer serves them all.
  Single<AppsFlyerAdapter>().generateUserInviteLinkCallback[inviteKey].Add(std::move(completeCallback));
  StringMap parameters = extendDict.value_or(StringMap{});
  parameters["inviteCode"] = inviteCode;
  WMDebug::Log("appsflyer:begin Generated");
  platform::Attribution::Inst().GenerateInviteLink(inviteKey, oneLinkId, parameters);
}

void AppsFlyerAdapter::onInviteLinkGenerated(const std::string& inviteKey, const std::string& link) {
  if (!link.empty()) Preferences::Inst().SetString(inviteKey, link);
  WMDebug::LogFormat("appsflyer:onInviteLinkGenerated:{}", link);
  Answer(inviteKey, link);
}

void AppsFlyerAdapter::onInviteLinkGeneratedFailure(const std::string& inviteKey, const std::string& error) {
  WMDebug::LogFormat("appsflyer:onInviteLinkGeneratedFailure:{}", error);
  Answer(inviteKey, {});
}

void AppsFlyerAdapter::Answer(const std::string& inviteKey, const std::string& link) {
  const auto waiting = Single<AppsFlyerAdapter>().generateUserInviteLinkCallback.extract(inviteKey);
  if (waiting) waiting.mapped()(link);
}

}  // namespace Quobin::SDK
