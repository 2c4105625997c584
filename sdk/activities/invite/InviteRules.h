#pragma once

#include <cstdint>

#include "sdk/core/server/ActivityRecords.h"

namespace Quobin::SDK::InviteRules {

/// The completed invites that no cash-out has used. Negative when the server has taken some back.
[[nodiscard]] std::int64_t Unspent(const InvitationData& data);
[[nodiscard]] bool CanCashOut(const InvitationData& data);
/// The way to the next cash-out, from 0 to 1.
[[nodiscard]] float Progress(const InvitationData& data);
/// The most friends that the page lists: more rows than a player would scroll through. The count of completed
/// invites is the server's own, not that of the list.
inline constexpr std::size_t kMostShown = 200;

/// Adds each friend's finished tasks to its `done`, and puts those who have done least first.
void RankFriends(std::vector<InvitationItem>& invited);
/// Ranks the friends and keeps those that the page lists. Runs where the frame does not wait, since a reply may name
/// thousands of them.
void PrepareForPage(InvitationData& data);

}  // namespace Quobin::SDK::InviteRules
