#pragma once

/// The kinds of withdrawal, `tixianleixing` on the wire. The first two draw on a balance. All others are "fixed": they
/// pay out a prize, and one that is not listed here is a gift card like `TYPE_SMALL_OTHER`.
namespace Quobin::SDK::WithdrawKind {

inline constexpr int TYPE_MONEY = 0;
inline constexpr int TYPE_COIN = 1;
inline constexpr int TYPE_SMALL = 2;         ///< The three-day gift.
inline constexpr int TYPE_SMALL_REPEAT = 3;  ///< The reward for invites.
inline constexpr int TYPE_SMALL_OTHER = 4;   ///< A gift card, of the amount that the caller gives.
inline constexpr int TYPE_NOVICE = 5;        ///< The new user's withdrawal.

[[nodiscard]] constexpr bool ForFix(int type) { return type != TYPE_MONEY && type != TYPE_COIN; }

}  // namespace Quobin::SDK::WithdrawKind
