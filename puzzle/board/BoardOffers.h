#pragma once

#include <optional>
#include <vector>

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// Gives the SDK its chance to show the floating box along its way, a multiple-scene round and, at a screen point, the
/// bubble. Level time stands still while one of them is open.
void OfferRewards(std::vector<engine::Vec2> floatPath, std::optional<engine::Vec2> bubblePoint);

}  // namespace HXGame
