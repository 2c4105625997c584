/*
 * Answers a request for an advertising id within the same call, with a random string of length 16.
 */
#include "sdk/core/device/WindowPhoneInfo.h"

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK {

constexpr int kGaidLength = 16;

void WindowPhoneInfo::AskForGaid() { ReadUnique("GAID:" + GameUtils::getRandomString(kGaidLength)); }

}  // namespace Quobin::SDK
