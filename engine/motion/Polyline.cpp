/*
 * Flattens a path into straight pieces and finds points on it by length. The constructor turns
 * each path type into LineTo and CurveTo calls. LineTo keeps m_distances, the running length up to
 * each point, in step with m_points, and At searches it.
 */
#include "engine/motion/Polyline.h"

#include <algorithm>

namespace engine {

Polyline::Polyline(Vec2 start, const std::vector<Vec2>& points, PathType type) : m_points{start} {
  switch (type) {
    case PathType::Linear:
      for (const Vec2 point : points) LineTo(point);
      break;
    case PathType::CubicBezier:
      // A last group of fewer than three points is left out.
      for (std::size_t i = 0; i + 2 < points.size(); i += 3) CurveTo(points[i + 1], points[i + 2], points[i]);
      break;
    case PathType::CatmullRom:
      // The ends are doubled, to give the first and the last stretch a neighbour.
      std::vector knots{start, start};
      knots.insert(knots.end(), points.begin() + (!points.empty() && points.front() == start), points.end());
      knots.push_back(knots.back());
      for (std::size_t i = 1; i + 2 < knots.size(); ++i) {
        CurveTo(knots[i] + (knots[i + 1] - knots[i - 1]) / 6.f, knots[i + 1] - (knots[i + 2] - knots[i]) / 6.f,
                knots[i + 1]);
      }
      break;
  }
}

void Polyline::LineTo(Vec2 point) {
  m_distances.push_back(m_distances.back() + Length(point - m_points.back()));
  m_points.push_back(point);
}

void Polyline::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
  constexpr int kPieces = 16;
  const Vec2 start = m_points.back();
  for (int i = 1; i <= kPieces; ++i) {
    const float t = static_cast<float>(i) / kPieces, u = 1 - t;
    LineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t));
  }
}

Vec2 Polyline::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * m_distances.back();
  // Takes the first point strictly beyond the distance, so doubled points never give a zero
  // divisor below. With distances 0, 3, 7 and fraction 0.5, distance is 3.5, next is 2 and along
  // is 0.125.
  const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
  if (next == m_points.size()) return m_points.back();
  const float along = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
  return Lerp(m_points[next - 1], m_points[next], along);
}

}  // namespace engine
