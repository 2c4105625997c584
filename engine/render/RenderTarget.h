#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A texture to draw into, with 8 bits a channel. It starts transparent; every operation takes effect at once.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  void Clear(Color color);
  /// Draws the material's "_MainTex" over each rectangle, in one call. The target spans 0 to 1, y up.
  void Draw(std::span<const Rect> quads, const Material& material);
  /// Draws batches that were made for a target of its size.
  void Draw(std::span<const Batch> batches);
  /// Counted from the lower left corner; waits for the drawing to finish.
  [[nodiscard]] Color ReadPixel(int x, int y) const;

  /// The target as a picture, for an image or a material.
  [[nodiscard]] const SpritePtr& AsSprite() const { return m_sprite; }

 private:
  void BindFramebuffer() const;

  SpritePtr m_sprite;
  mutable unsigned m_framebuffer = 0;
};

}  // namespace engine
