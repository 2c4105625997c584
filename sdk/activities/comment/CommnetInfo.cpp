/*
 * Keeps the rating prompt's record in the preferences as JSON, and derives from it whether a
 * prompt is due and which event to track.
 */
#include "sdk/activities/comment/CommnetInfo.h"

#include <limits>

#include "engine/storage/Preferences.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

CommnetInfo CommnetInfo::Load() {
  const std::string stored = Preferences::Inst().GetString(SaveKey::COMMENT);
  WMDebug::LogFormat("{}:{}", SaveKey::COMMENT, stored);
  return SDKMiniJson::Deserialize<CommnetInfo>(stored).value_or(CommnetInfo());
}

void CommnetInfo::CountPrompt(std::string when) {
  date = std::move(when);
  // Stops at the largest int, since overflow is undefined.
  if (index < std::numeric_limits<int>::max()) ++index;
  Preferences::Inst().SetString(SaveKey::COMMENT, SDKMiniJson::Serialize(*this));
}

bool CommnetInfo::DaysHavePassed(int days) const {
  auto last = DateTime::Parse(date);
  // The window stores a bare date, the iPhone path a full time; both must be readable.
  if (!last) last = DateTime::Parse(date, "%F");
  return !last || DateTime::Now() >= last->AddDays(days);
}

void CommnetInfo::TrackNumbered(eventGameTrack first) const {
  // Index 0 gives offset 0, 1 gives 1, and 5 or even a negative number gives 2.
  const int offset = index == 0 || index == 1 ? index : 2;
  AppsFlyerEventTracker::TrackEvent(static_cast<eventGameTrack>(static_cast<int>(first) + offset));
}

}  // namespace Quobin::SDK
