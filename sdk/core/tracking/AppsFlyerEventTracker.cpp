#include "sdk/core/tracking/AppsFlyerEventTracker.h"

#include "engine/storage/Record.h"
#include "sdk/core/tracking/UploadDataManager.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/util/QBDebug.h"

namespace Quobin::SDK {

using namespace engine;

void AppsFlyerEventTracker::Track(std::string_view eventName, const TrackArgs& args) {
  if (!eventName.empty()) TrackEvent(eventName, args);
}

void AppsFlyerEventTracker::TrackEvent(std::string_view eventName, const TrackArgs& args) {
  if (!args.IsWellFormed()) return;
  const std::optional<StringMap> map = args.ToMap();
  if (map) {
    QBDebug::LogFormat("eventName = {}, content = {}", ColorType::Statistics, eventName, ToJson(*map));
  } else {
    QBDebug::LogFormat("eventName = {}", ColorType::Statistics, eventName);
  }
  SDKBus::Send(SDKBus::AppsFlyerEvent{.name = std::string(eventName), .parameters = map ? &*map : nullptr});
  UploadDataManager::Inst().UploadUserEvent(eventName, map);
}

void AppsFlyerEventTracker::TrackEvent(std::string_view eventName, const std::string& eventID,
                                       const std::string& eventValue, const std::string& configVersionID,
                                       const std::string& eventStatus, const std::string& errorMsg,
                                       const StringMap& dicMap) {
  StringMap map{{"eventID", eventID},
                {"eventValue", eventValue},
                {"configVersionID", configVersionID},
                {"eventStatus", eventStatus},
                {"errorMsg", errorMsg}};
  for (const auto& [key, value] : dicMap) {
    if (map.contains(key)) return;
    map.emplace(key, value);
  }
  TrackEvent(eventName, std::move(map));
}

}  // namespace Quobin::SDK
