#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singles.h"
#include "platform/standin/AdStandIn.h"
#include "platform/standin/AttributionStandIn.h"

// The driver's `ad` and `events`, for tests. The other stand-ins are singles too: `Single<platform::LinkStandIn>()`.
namespace test {

using platform::AdEnding;
using platform::AttributionEvent;

/// Long enough for an ad to open and end in any way, and for a video's caller to hear that it was not rewarded.
inline constexpr double kAdSeconds = 2.1;

/// How ads end from now on, in this run of the app.
void SetAds(AdEnding ending);

/// What reached the attribution service since it was last taken.
std::vector<AttributionEvent> TakeEvents();
/// The same as the names alone, of those that start with `prefix`.
std::vector<std::string> TakeEventNames(std::string_view prefix = {});
/// The values of each event of this name that has not been taken, oldest first. It takes nothing.
[[nodiscard]] std::vector<engine::StringMap> Tracked(std::string_view name);

}  // namespace test
