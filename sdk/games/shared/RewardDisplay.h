#pragma once

#include "sdk/core/Core.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"

/// How an award is shown. The server grants "a prop" and the device picks which: the one that a round shows is
/// remembered under its data source's game code, and the settle dialog credits that one.
namespace Quobin::SDK::RewardDisplay {

/// "1.2K"; "0" for an award that is missing or no number.
[[nodiscard]] std::string Amount(const Balances& award);
/// The coin, the cash, or the prop remembered for `gameCode`, which is drawn now if there is none. Anything else,
/// such as a missing award, shows a gift.
void SetIcon(QBCurrencyIconConfig& icon, const Balances& award, const std::string& gameCode);
/// Makes this the prop of the code's next settle dialog, in place of any that was remembered.
void RememberProp(const std::string& gameCode, std::string_view propId);

}  // namespace Quobin::SDK::RewardDisplay
