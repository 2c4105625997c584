#pragma once

#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Net {

/// `text` as it may go into a log: without the access token, the app secret and the player's receiving account.
[[nodiscard]] std::string Redact(std::string_view text);

}  // namespace Quobin::SDK::Net
