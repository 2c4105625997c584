#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A straight line between two world points. Its sprite is stretched along it; the sprite's left and right borders are
/// caps that lie beyond the points. A line of no length draws nothing.
class LineRenderer : public Graphic {
 public:
  void Bind(Fields& fields) override;
  void Paint(Painter& painter) override;

  Vec2 from{0}, to{0};
  /// In the node's units.
  float width = .1f;
  SpritePtr sprite;
};

}  // namespace engine
