#include "sdk/games/slot/ReelRules.h"

#include <algorithm>
#include <cmath>

#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::ReelRules {

using namespace engine;

std::array<int, kReels> Stops(const Server::Adv& result, Random& random) {
  if (!result.rewards.empty()) {
    const int symbol = std::clamp(GameUtils::ParseInt(result.FirstReward().id).value_or(0), 1, kLastStop);
    return {symbol, symbol, symbol};
  }
  const int pair = random.Range(1, kLastStop + 1);
  return {pair, pair, (pair + random.Range(0, kLastStop - 1)) % kLastStop + 1};
}

float NextSymbol(const Positions& positions, float offset) {
  // Rounding must not send a reel that rests on a symbol on to the next.
  constexpr float kSlack = .002f;
  float next = offset + 1;
  for (const float position : positions) next = std::min(next, position + std::ceil(offset - position - kSlack));
  return next;
}

}  // namespace Quobin::SDK::ReelRules
