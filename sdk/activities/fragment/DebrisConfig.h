/*
 * Holds the fixed strings and status numbers that the fragment activity shares between its data,
 * its views and its tracking.
 */
#pragma once

namespace Quobin::SDK::DebrisConfig {

/// The kinds of reward. The server turns a `RANDOM` one into one of the other four when it is settled.
inline constexpr const char* GOLD = "GOLD";
inline constexpr const char* USD = "USD";
inline constexpr const char* PROPERTY = "PROPERTY";
// A piece of a prize. AwardPopUp compares the reward's type with this text to choose the picture's
// source, so it must match what the server sends.
inline constexpr const char* MATERIAL = "MATERIAL";
inline constexpr const char* RANDOM = "RANDOM";

/// An activity's `status`.
inline constexpr int kNotStarted = 0, kRunning = 1, kExpired = 2;

inline constexpr const char* kVideoId = "game_reward";
// Passed with the data source when AwardPopUp shows its banner.
inline constexpr const char* kBannerId = "game_banner";

// Event names go out as they are spelled here, so respelling one, even kVideoEarned, would begin a
// new event. DetailView sends kRulesShown each time it is filled.
inline constexpr const char* kPageShown = "Fragments_gamepage_show";
inline constexpr const char* kPageTime = "Fragments_time";
inline constexpr const char* kRulesTapped = "Fragments_rulesentrance_click";
inline constexpr const char* kRulesShown = "Fragments_rulespage_show";
inline constexpr const char* kPrizeTapped = "Fragments_myprize_click";
inline constexpr const char* kReminderTapped = "Fragments_myprize_reminder_click";
inline constexpr const char* kBubbleTapped = "Fragments_BubbleofPuzzles_click";
inline constexpr const char* kBubbleWon = "Fragments_BubbleofPuzzles_getclick";
inline constexpr const char* kSpinTapped = "Fragments_LuckySpin_spin";
inline constexpr const char* kSpinWon = "Fragments_LuckySpin_getclick";
inline constexpr const char* kVideoEarned = "Fragments_ad_finish_succes";
inline constexpr const char* kVideoFailed = "Fragments_ad_finish_fail";

inline constexpr const char* kSettleFailedToast = "network error";

}  // namespace Quobin::SDK::DebrisConfig
