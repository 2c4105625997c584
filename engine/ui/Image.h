#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

/// `Stretch` fills the rectangle, nine-sliced when the sprite has a border. `Contain` and `Cover` keep its shape.
ENGINE_ENUM(ImageFit, Stretch, Contain, Cover)
/// Where a partial fill starts. The radial ones start at the top.
ENGINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A sprite on the node's rectangle. A node that its template gives no size takes the sprite's. Without a sprite it
/// draws nothing.
class Image : public Graphic {
 public:
  [[nodiscard]] const SpritePtr& GetSprite() const { return m_sprite; }
  void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
  void SetNativeSize();
  [[nodiscard]] float GetFill() const { return m_fill; }
  /// Kept within 0 and 1; what is not a number counts as 0.
  void SetFill(float fill);

  void Bind(Fields& fields) override;
  void Paint(Painter& painter) override;

  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  /// Sprite units in one unit of the node; it scales the natural size and the nine-slice border.
  float pixelsPerUnit = 1;
  /// Where the sprite's middle is one opaque colour, it is cleared to it rather than drawn: cheaper for a large
  /// picture, such as the board's frame, but a batch of its own that nothing drawn over it joins.
  bool fillsMiddle = false;

 private:
  SpritePtr m_sprite;
  float m_fill = 1;
};

/// An image in the world: 100 sprite units to a world unit.
class SpriteRenderer : public Image {
 public:
  SpriteRenderer() { pixelsPerUnit = 100; }
};

}  // namespace engine
