#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// How the nodes below its own land on the screen: an orthographic view at its node's position that fills the screen.
/// The scene places and fits nodes by it; the camera that draws through it is one.
class Lens : public Component {
 public:
  static constexpr float kHeight = 10;

  [[nodiscard]] Affine ToScreen() const;
  [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return ToScreen()(point); }
  [[nodiscard]] Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse()(point); }

  /// How many world units it sees from bottom to top.
  float height = kHeight;

 protected:
  void FileUnder(NodeParts& parts) override;
};

}  // namespace engine
