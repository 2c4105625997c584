/*
 * Names the ad placements as compile-time text, four for each feature, with endings for video,
 * double, ins and banner. The constants are for use in code, while their text is what identifies a
 * placement outside it. Renaming a constant therefore only affects callers, but changing its text
 * points to another placement.
 */
#pragma once

/// The ad placements of the reward features.
namespace Quobin::SDK::AdScene {

// This name and `BUBBLE_Banner` are in mixed case, unlike the other constants, and have to be
// spelled so by callers. If this text is given to a `BIDataSource` whose video callback provides
// "a", the placement becomes "a_bubble_video".
inline constexpr const char* BUBBLE_Video = "bubble_video";
// The doubling has a placement of its own in every group, so it can be told apart from the
// feature's ordinary video.
inline constexpr const char* BUBBLE_DOUBLE = "bubble_double";
inline constexpr const char* BUBBLE_INS = "bubble_ins";
inline constexpr const char* BUBBLE_Banner = "bubble_banner";

inline constexpr const char* FLOAT_VIDEO = "float_video";
inline constexpr const char* FLOAT_DOUBLE = "float_double";
inline constexpr const char* FLOAT_INS = "float_ins";
inline constexpr const char* FLOAT_BANNER = "float_banner";

inline constexpr const char* AUTO_VIDEO = "auto_video";
inline constexpr const char* AUTO_DOUBLE = "auto_double";
inline constexpr const char* AUTO_INS = "auto_ins";
inline constexpr const char* AUTO_BANNER = "auto_banner";

inline constexpr const char* SCRATCH_VIDEO = "scratch_video";
inline constexpr const char* SCRATCH_DOUBLE = "scratch_double";
inline constexpr const char* SCRATCH_INS = "scratch_ins";
inline constexpr const char* SCRATCH_BANNER = "scratch_banner";

// Not interchangeable with the spin group at the end: the two have separate placements.
inline constexpr const char* TURNTABLE_VIDEO = "turntable_video";
inline constexpr const char* TURNTABLE_DOUBLE = "turntable_double";
inline constexpr const char* TURNTABLE_INS = "turntable_ins";
inline constexpr const char* TURNTABLE_BANNER = "truntable_banner";  // The ad network knows it by this spelling.

inline constexpr const char* SLOT_VIDEO = "slot_video";
inline constexpr const char* SLOT_DOUBLE = "slot_double";
inline constexpr const char* SLOT_INS = "slot_ins";
inline constexpr const char* SLOT_BANNER = "slot_banner";

inline constexpr const char* ACHIEVE_VIDEO = "achieve_video";
inline constexpr const char* ACHIEVE_DOUBLE = "achieve_double";
inline constexpr const char* ACHIEVE_INS = "achieve_ins";
inline constexpr const char* ACHIEVE_BANNER = "achieve_banner";

inline constexpr const char* CHECKIN_VIDEO = "checkin_video";
inline constexpr const char* CHECKIN_DOUBLE = "checkin_double";
inline constexpr const char* CHECKIN_INS = "checkin_ins";
inline constexpr const char* CHECKIN_BANNER = "checkin_banner";

inline constexpr const char* PICKONE_VIDEO = "pickone_video";
inline constexpr const char* PICKONE_DOUBLE = "pickone_double";
inline constexpr const char* PICKONE_INS = "pickone_ins";
inline constexpr const char* PICKONE_BANNER = "pickone_banner";

inline constexpr const char* CARD_VIDEO = "card_video";
inline constexpr const char* CARD_DOUBLE = "card_double";
inline constexpr const char* CARD_INS = "card_ins";
inline constexpr const char* CARD_BANNER = "card_banner";

inline constexpr const char* OFFLINE_VIDEO = "offline_video";
inline constexpr const char* OFFLINE_DOUBLE = "offline_double";
inline constexpr const char* OFFLINE_INS = "offline_ins";
inline constexpr const char* OFFLINE_BANNER = "offline_banner";

inline constexpr const char* PASS_VIDEO = "pass_video";
inline constexpr const char* PASS_DOUBLE = "pass_double";
inline constexpr const char* PASS_INS = "pass_ins";
inline constexpr const char* PASS_BANNER = "pass_banner";

// A new group should follow the same pattern, with text that no other group uses, since equal
// texts would name one placement.
inline constexpr const char* SPIN_VIDEO = "spin_video";
inline constexpr const char* SPIN_DOUBLE = "spin_double";
inline constexpr const char* SPIN_INS = "spin_ins";
inline constexpr const char* SPIN_BANNER = "spin_banner";

}  // namespace Quobin::SDK::AdScene
