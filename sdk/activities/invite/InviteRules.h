#pragma once

#include <cstdint>

#include "sdk/core/server/ActivityRecords.h"

namespace Quobin::SDK::InviteRules {

/// The completed invites that no cash-out has used. Negative when the server has taken some back.
[[nodiscard]] std::int64_t Unspent(const InvitationData& data);
[[nodiscard]] bool CanCashOut(const InvitationData& data);
/// The way to the next cash-out, from 0 to 1.
[[nodiscard]] float Progress(const InvitationData& data);
/// Adds each friend's finished tasks to its `done`, and puts those who have done least first.
void RankFriends(std::vector<InvitationItem>& invited);

}  // namespace Quobin::SDK::InviteRules
