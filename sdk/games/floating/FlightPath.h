#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Quobin::SDK {

/// Twenty samples for each point, along the uniform Catmull-Rom spline through them all. The last falls just short of
/// the end. A path that ends where it began is closed smoothly. There must be two points at least.
[[nodiscard]] std::vector<engine::Vec2> SampleFlightPath(const std::vector<engine::Vec2>& points);

}  // namespace Quobin::SDK
