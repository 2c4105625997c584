#pragma once

#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

/// A path flattened into short straight pieces, so that it can be walked at an even speed.
class Polyline {
 public:
  Polyline(Vec2 start, const std::vector<Vec2>& points, PathType type);

  /// The point at this fraction of the whole length.
  [[nodiscard]] Vec2 At(float fraction) const;

 private:
  void LineTo(Vec2 point);
  void CurveTo(Vec2 control1, Vec2 control2, Vec2 end);

  std::vector<Vec2> m_points;
  std::vector<float> m_distances{0};
};

}  // namespace engine
