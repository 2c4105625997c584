#pragma once

#include "sdk/activities/fragment/WinBigPrizesData.h"

/// What a cell offers, and what that becomes once the server has said what was `won`. The server grants "a prop" and
/// the device picks which, so a cell pays the prop that it showed.
namespace Quobin::SDK::PieceAwards {

/// For a piece and for a surprise the picture is still to be downloaded.
[[nodiscard]] AccountData Offer(const RewardItemData& cell);
[[nodiscard]] AccountData Award(const RewardItemData& cell, AccountData offer, const AccountData& won);
/// The award of a surprise.
[[nodiscard]] AccountData Reveal(AccountData offer, const AccountData& won);
/// The award of a reward that no cell shows.
[[nodiscard]] AccountData WithoutCell(const AccountData& won);

/// Tells the host of a prop. Everything else is in the server's books already.
void Credit(const AccountData& award);

}  // namespace Quobin::SDK::PieceAwards
