/*
 * Turns a few path points into a dense list of positions on a smooth curve. The path is first
 * given a neighbour beyond each end, then each sample is computed from the four points around it.
 */
#include "sdk/games/floating/FlightPath.h"

#include <algorithm>

namespace Quobin::SDK {
namespace {

using engine::Vec2;

constexpr std::size_t kSamplesPerPoint = 20;

/// The spline needs a point beyond each end.
std::vector<Vec2> Extended(std::vector<Vec2> points) {
  const Vec2 first = points.front(), second = points[1], beforeLast = points[points.size() - 2], last = points.back();
  const bool closed = first == last;
  // An open path is mirrored at its end: from (0,0) and (10,0) comes (-10,0). A closed one borrows
  // the point before the join.
  points.insert(points.begin(), closed ? beforeLast : first + (first - second));
  points.push_back(closed ? second : last + (last - beforeLast));
  return points;
}

Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float u) {
  // At u = 0 the result is b and at u = 1 it is c; a and d shape the bend.
  const Vec2 cubic = -a + 3.f * b - 3.f * c + d, square = 2.f * a - 5.f * b + 4.f * c - d;
  return .5f * (((cubic * u + square) * u + (c - a)) * u + 2.f * b);
}

}  // namespace

std::vector<Vec2> SampleFlightPath(const std::vector<Vec2>& points) {
  const std::vector<Vec2> controls = Extended(points);
  const std::size_t segments = points.size() - 1;
  std::vector<Vec2> samples(kSamplesPerPoint * points.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // With 3 points there are 60 samples over 2 segments: sample 45 lies at 1.5, halfway along the
    // segment k = 1.
    const float along = static_cast<float>(i * segments) / static_cast<float>(samples.size());
    const std::size_t k = std::min(static_cast<std::size_t>(along), segments - 1);
    samples[i] =
        CatmullRom(controls[k], controls[k + 1], controls[k + 2], controls[k + 3], along - static_cast<float>(k));
  }
  return samples;
}

}  // namespace Quobin::SDK
