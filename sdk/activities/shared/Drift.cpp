#include "sdk/activities/shared/Drift.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace Quobin::SDK::Drift {
namespace {

/// A heading is one of these numbers over pi; together they go round the compass a few times.
constexpr int kFirstHeading = 30, kLastHeading = 79;

float Inwards(float speed, float position, float low, float high) {
  if (position < low) return std::abs(speed);
  return position > high ? -std::abs(speed) : speed;
}

}  // namespace

float RandomHeading() {
  return static_cast<float>(engine::Random::Inst().Range(kFirstHeading, kLastHeading + 1)) / std::numbers::pi_v<float>;
}

engine::Vec2 Velocity(float heading) { return {std::cos(heading), std::sin(heading)}; }

engine::Vec2 Bounced(engine::Vec2 velocity, engine::Vec2 position, const engine::Rect& bounds) {
  return {Inwards(velocity.x, position.x, bounds.min.x, bounds.max.x),
          Inwards(velocity.y, position.y, bounds.min.y, bounds.max.y)};
}

}  // namespace Quobin::SDK::Drift
