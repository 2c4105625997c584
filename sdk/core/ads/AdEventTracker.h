#pragma once

#include <optional>
#include <string>

#include "engine/storage/Record.h"

namespace Quobin::SDK {

ENGINE_ENUM(adType, interstittial, rewardedVideo, banner)

/// Tracks each step of an ad. An empty `sceneId` is tracked as null.
class AdEventTracker {
 public:
  using Reason = std::optional<std::string>;

  static constexpr const char* event_info = "event_info";
  static constexpr const char* event_value = "event_value";
  static constexpr const char* event_status = "event_status";
  static constexpr const char* error_msg = "error_msg";

  struct Ad_Event_Info {
    std::string ad_formats, ad_origin;
    std::optional<std::string> ad_scene_id;
    ENGINE_RECORD(ad_formats, ad_origin, ad_scene_id)
  };

  /// An attempt to show an ad: `state` is 1, or 0 with the reason why there is none.
  static void Ad_Touch_Off_Inter(const std::string& sceneId, int state, const Reason& error = {});
  static void Ad_Touch_Off_Video(const std::string& sceneId, int state, const Reason& error = {});
  static void Ad_Touch_Off_Banner(const std::string& sceneId, int state, const Reason& error = {});

  static void TrackShowCompleteEvent(const std::string& sceneId, adType type);
  static void TrackShowFailEvent(const std::string& sceneId, adType type, const std::string& error);
  static void TrackClickEvent(const std::string& sceneId, adType type);
  static void TrackRewardEvent(const std::string& sceneId, adType type);
};

}  // namespace Quobin::SDK
