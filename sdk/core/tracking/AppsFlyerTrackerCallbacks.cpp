#include "sdk/core/tracking/AppsFlyerTrackerCallbacks.h"

#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/framework/util/WMDebug.h"

using Quobin::WMDebug;
using Quobin::SDK::AppsFlyerAdapter;

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& data) {
  WMDebug::LogFormat("appsflyer back {}", data);
  callBack(data, "");
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
  WMDebug::LogFormat("appsflyer init failed:{}", error);
  callBack("", error);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string& request, const std::string& link) {
  WMDebug::LogFormat("appsflyer:onInviteLinkGenerated:{}", link);
  AppsFlyerAdapter::onInviteLinkGenerated(request, link);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGeneratedFailure(const std::string& request, const std::string& error) {
  WMDebug::LogFormat("appsflyer:onInviteLinkGeneratedFailure:{}", error);
  AppsFlyerAdapter::onInviteLinkGeneratedFailure(request, error);
}
