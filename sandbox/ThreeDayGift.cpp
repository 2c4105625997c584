#include <algorithm>

#include "sandbox/Routes.h"

namespace sandbox {
namespace {

constexpr std::int64_t kGiftSeconds = 72 * kSecondsPerHour;
/// A player whose tasks make this much may take the gift's withdrawal.
constexpr std::int64_t kCoreCents = 100;
constexpr const char* kOfferedAt = "threeDayGift/offeredAt";

}  // namespace

// The gift's hours run from when the sandbox first offered it, on its own clock: the device may say anything of time.
void NoteThreeDayGiftOffered(const Call& call, Player& player) {
  if (player.Count(kOfferedAt) == 0) player.Set(kOfferedAt, call.now.seconds);
}

void RequireThreeDayGiftOver(const Call& call, const Player& player) {
  const std::int64_t offeredAt = player.Count(kOfferedAt);
  Require(offeredAt > 0 && call.now.seconds >= offeredAt + kGiftSeconds, Code::TooSoon,
          "The three-day gift has not ended yet.");
}

// The tasks are counted on the device, but each can pay once a day, and the days are the sandbox's: so many of them
// have passed since the offer, and no more.
void RequireThreeDayGiftEarned(const Call& call, const Player& player) {
  const Moment offered{player.Count(kOfferedAt), call.now.utcOffset};
  const Moment last{std::min(call.now.seconds, offered.seconds + kGiftSeconds - 1), call.now.utcOffset};
  std::int64_t dailyCents = 0;
  for (const Task& task : call.scenario.threeDayTasks) dailyCents += task.cents;
  Require((last.Day() - offered.Day() + 1) * dailyCents >= kCoreCents, Code::ConditionsNotMet,
          "The gift's tasks cannot have made a dollar in its days.");
}

}  // namespace sandbox
