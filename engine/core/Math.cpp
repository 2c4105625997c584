/*
 * Does the plane geometry and easing that are too long for the header, all without shared state:
 * `SmoothDamp` keeps its state in the caller's `velocity`.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

namespace engine {

// Disjoint rectangles give an empty one, never a negative size: 0 to 2 against 5 to 7 gives 5 to
// 5.
Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  return {low, glm::max(low, glm::min(max, other.max))};
}

// A quarter turn, x = (0, 1) and y = (-1, 0), of a 4 by 2 rectangle has half (2, 1) and reach (1,
// 2), so the bounds are 2 by 4.
Rect Affine::operator()(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  const Vec2 half = glm::abs(rect.Size()) * .5f;
  const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - y.x * x.y;
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // `inverse.origin` is still zero here, so the call applies the axes alone. Scaling by 2 with
  // origin (6, 0) gives (3, 0), negated to (-3, 0), which takes 6 back to 0.
  inverse.origin = -inverse(origin);
  return inverse;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vec2 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The closed form of a critically damped spring.
  const float omega = 2 / std::fmax(smoothTime, 1e-4f);
  // With `deltaTime` 0, drift is 0 and decay 1, so position and velocity stay as they were.
  const float offset = current - target;
  const float drift = (velocity + omega * offset) * deltaTime;
  const float decay = std::exp(-omega * deltaTime);
  velocity = (velocity - omega * drift) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace engine
