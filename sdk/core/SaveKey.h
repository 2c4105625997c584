#pragma once

#include <string_view>

/// Preference keys that several parts of the SDK share.
namespace Quobin::SDK::SaveKey {

inline constexpr std::string_view COMMENT = "comment";
/// Seconds, as text: in front, how long the player was away.
inline constexpr std::string_view OFFLINE_TIME = "offlinetime";
/// Where the clocks that the player cannot set stood when the app last went away, as JSON.
inline constexpr std::string_view OFFLINE_DEPARTURE = "offlinedeparture";
inline constexpr std::string_view SCRATCH_PLAY_FIRST = "GameScratchPlayFirst";
inline constexpr std::string_view MULTIPLE_INS = "MultipleIns";
inline constexpr std::string_view HAS_SIGN_DAYS = "HAS_SIGN_DAYS";
inline constexpr std::string_view HAS_SIGN_TODAY = "HAS_SIGN_TODAY";
inline constexpr std::string_view NoviceFinish = "NoviceFinish";
inline constexpr std::string_view MDGFinish = "MDGFinish";
inline constexpr std::string_view AdSuccessTimes = "AdSuccessTimes";
inline constexpr std::string_view GamePlayTime = "GamePlayTime";
inline constexpr std::string_view GameUploadMinute = "GameUploadMinute";

}  // namespace Quobin::SDK::SaveKey
