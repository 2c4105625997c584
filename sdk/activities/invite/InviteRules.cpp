/*
 * Works out how many completed invites are still unspent, and ranks the friends for the page.
 */
#include "sdk/activities/invite/InviteRules.h"

#include <algorithm>
#include <limits>

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::InviteRules {

std::int64_t Unspent(const InvitationData& data) {
  // Widened before multiplying, so a large product does not overflow `int`. With 7 completed, a
  // target of 3 and 2 cash-outs, 1 is left.
  return data.completed - std::int64_t{data.targets} * data.hasQiafan;
}

bool CanCashOut(const InvitationData& data) { return Unspent(data) >= data.targets; }

float Progress(const InvitationData& data) {
  if (CanCashOut(data)) return 1;
  if (Unspent(data) <= 0) return 0;
  // Reached only when the balance lies between 0 and `targets`, so the divisor is not zero; 1 of 4
  // gives .25.
  return static_cast<float>(Unspent(data)) / static_cast<float>(data.targets);
}

void RankFriends(std::vector<InvitationItem>& invited) {
  for (InvitationItem& item : invited) {
    const std::int64_t finished =
        std::ranges::count_if(item.games, [](const InvitationTask& task) { return task.level >= task.levels; });
    // Adds to `done` in place, so ranking the same list twice would count the finished tasks
    // twice.
    item.done = static_cast<int>(std::min<std::int64_t>(item.done + finished, std::numeric_limits<int>::max()));
  }
  // Friends with equal `done` keep the reply's order.
  std::ranges::stable_sort(invited, {}, &InvitationItem::done);
}

void PrepareForPage(InvitationData& data) {
  RankFriends(data.invited);
  const std::size_t shown = GameUtils::FirstShown(data.invited, kMostShown, "invited friends").size();
  data.invited.resize(shown);
}

}  // namespace Quobin::SDK::InviteRules
