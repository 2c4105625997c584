#pragma once

/// The tasks that the SDK counts by itself, in both activities. A host may count others.
namespace Quobin::SDK::TaskId {

inline constexpr const char* Bubble_ID = "Bubble";
inline constexpr const char* Float_ID = "Float";
inline constexpr const char* Eliminative_ID = "Eliminative";  ///< The auto box.
inline constexpr const char* Pass_ID = "Pass";
inline constexpr const char* Offline_ID = "Offline";
inline constexpr const char* Scratch_ID = "Scratch";
inline constexpr const char* Login_ID = "Login";
inline constexpr const char* Slots_ID = "Slots";
inline constexpr const char* Wheel_ID = "Wheel";
inline constexpr const char* Share_ID = "Share";
inline constexpr const char* Activity_ID = "ActiveDay";

}  // namespace Quobin::SDK::TaskId
