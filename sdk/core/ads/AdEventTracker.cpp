#include "sdk/core/ads/AdEventTracker.h"

#include "sdk/core/tracking/AppsFlyerEventTracker.h"

namespace Quobin::SDK {
namespace {

using Tracker = AdEventTracker;

constexpr const char* kOrigin = "TT000000000001";
constexpr int kTouchOffValue = 307, kShowValue = 312, kRewardValue = 314;
constexpr int kSucceeded = 1, kFailed = 0;

void Track(eventGameTrack event, const std::string& sceneId, adType type, std::optional<int> value,
           int status = kSucceeded, const Tracker::Reason& error = {}) {
  const Tracker::Ad_Event_Info info{std::string(engine::EnumName(type)), kOrigin,
                                    sceneId.empty() ? std::nullopt : std::optional(sceneId)};
  TrackArgs args{Tracker::event_info, engine::ToJson(info)};
  if (value) args.Add(Tracker::event_value, *value);
  args.Add(Tracker::event_status, status);
  if (status != kSucceeded) args.Add(Tracker::error_msg, error);
  AppsFlyerEventTracker::TrackEvent(event, args);
}

}  // namespace

void AdEventTracker::Ad_Touch_Off_Inter(const std::string& sceneId, int state, const Reason& error) {
  Track(eventGameTrack::ad_touch_off, sceneId, adType::interstittial, kTouchOffValue, state, error);
}

void AdEventTracker::Ad_Touch_Off_Video(const std::string& sceneId, int state, const Reason& error) {
  Track(eventGameTrack::ad_touch_off, sceneId, adType::rewardedVideo, kTouchOffValue, state, error);
}

void AdEventTracker::Ad_Touch_Off_Banner(const std::string& sceneId, int state, const Reason& error) {
  Track(eventGameTrack::ad_touch_off, sceneId, adType::banner, kTouchOffValue, state, error);
}

void AdEventTracker::TrackShowCompleteEvent(const std::string& sceneId, adType type) {
  Track(eventGameTrack::ad_show_complete, sceneId, type, kShowValue);
}

void AdEventTracker::TrackShowFailEvent(const std::string& sceneId, adType type, const std::string& error) {
  Track(eventGameTrack::ad_show_complete, sceneId, type, kShowValue, kFailed, error);
}

void AdEventTracker::TrackClickEvent(const std::string& sceneId, adType type) {
  Track(eventGameTrack::ad_click_complete, sceneId, type, std::nullopt);
}

void AdEventTracker::TrackRewardEvent(const std::string& sceneId, adType type) {
  Track(eventGameTrack::ad_reward_complete, sceneId, type, kRewardValue);
}

}  // namespace Quobin::SDK
