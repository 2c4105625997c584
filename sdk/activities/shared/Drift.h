#pragma once

#include "engine/core/Math.h"

/// The motion of things that float over the game: one world unit a second, turning back at the edges of a rectangle.
namespace Quobin::SDK::Drift {

/// In radians.
[[nodiscard]] float RandomHeading();
[[nodiscard]] engine::Vec2 Velocity(float heading);
/// `velocity`, turned inwards on each axis on which `position` is outside `bounds`.
[[nodiscard]] engine::Vec2 Bounced(engine::Vec2 velocity, engine::Vec2 position, const engine::Rect& bounds);

}  // namespace Quobin::SDK::Drift
