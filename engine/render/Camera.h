#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic camera at its node's position. It draws the nodes below its own, and fills the screen.
class Camera : public Component {
 public:
  [[nodiscard]] Affine ToScreen() const;
  [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return ToScreen()(point); }
  [[nodiscard]] Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse()(point); }

  void Bind(Fields& fields) override;

  /// How many world units it sees from bottom to top.
  float height = 10;
  /// Cameras are drawn lowest first; those of one depth mix their graphics by sorting order.
  int depth = 0;
};

}  // namespace engine
