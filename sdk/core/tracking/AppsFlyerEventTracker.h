#pragma once

#include <string>
#include <string_view>

#include "sdk/core/tracking/TrackArgs.h"
#include "sdk/core/tracking/eventGameTrack.h"

namespace Quobin::SDK {

/// Records what the player did: each event is announced as `AppsFlyerEvent` and queued for the analytics server.
///
///     AppsFlyerEventTracker::Track(eventGameTrack::pass_touchoff, {"result", 0, "reason", reason});
class AppsFlyerEventTracker {
 public:
  /// An empty name tracks nothing.
  static void Track(std::string_view eventName, const TrackArgs& args = {});
  static void Track(engine::NamedEnum auto type, const TrackArgs& args = {}) { Track(engine::EnumName(type), args); }

  /// Arguments that are not well formed drop the event; a key given twice throws `std::invalid_argument`.
  static void TrackEvent(std::string_view eventName, const TrackArgs& args = {});
  static void TrackEvent(eventGameTrack type, const TrackArgs& args = {}) { Track(type, args); }
  /// Tracks nothing when `dicMap` has a key that is named like one of the five fields.
  static void TrackEvent(std::string_view eventName, const std::string& eventID, const std::string& eventValue,
                         const std::string& configVersionID, const std::string& eventStatus,
                         const std::string& errorMsg, const engine::StringMap& dicMap = {});
};

}  // namespace Quobin::SDK
