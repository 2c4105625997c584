#pragma once

#include <array>

#include "engine/core/Random.h"
#include "sdk/core/server/RoundRecords.h"

/// Where the reels stop. An offset is measured in strip lengths, and only its fraction shows.
namespace Quobin::SDK::ReelRules {

inline constexpr int kReels = 3, kSymbols = 8;
/// No spin stops on a symbol above this one.
inline constexpr int kLastStop = 7;

/// The offset at which each symbol of a strip is in view, from symbol 1 on.
using Positions = std::array<float, kSymbols>;

/// The strips in "Slot/texures" are drawn to these.
inline constexpr std::array<Positions, kReels> colBegins{{
    {-.37f, -.497f, -.61f, -.745f, -.865f, -.995f, -.12f, -.245f},
    {-.87f, -.745f, -.24f, -.495f, -.366f, -.125f, -.615f, -.995f},
    {-1, -.745f, -.86f, -.25f, -.116f, -.5f, -.37f, -.625f},
}};

/// The symbol of each reel: three times the first reward's `id`, or without a reward a near miss.
[[nodiscard]] std::array<int, kReels> Stops(const Server::Adv& result, engine::Random& random);
/// The first offset from `offset` on at which a symbol is in view.
[[nodiscard]] float NextSymbol(const Positions& positions, float offset);

}  // namespace Quobin::SDK::ReelRules
