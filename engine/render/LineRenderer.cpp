/*
 * Draws the line as up to three quads, a cap, the stretched middle and a cap, in a space whose x
 * axis runs along the line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void LineRenderer::Bind(Fields& fields) {
  Graphic::Bind(fields);
  ENGINE_BIND(fields, sprite, width);
}

void LineRenderer::Paint(Painter& painter) {
  if (from == to) return;
  const SpritePtr picture = material && material->HasProperty("_MainTex") ? material->GetTexture("_MainTex") : sprite;
  if (!picture) return;
  const Affine toLocal = GetNode().ToWorld().Inverse();
  const Vec2 start = toLocal(from), way = toLocal(to) - start;
  const float length = Length(way);
  if (length == 0) return;
  const Vec2 along = way / length;
  // From here on, x counts from the start point along the line and y across it.
  painter.brush.toScreen = painter.brush.toScreen * Affine{along, {-along.y, along.x}, start};

  // A picture 40 by 20 with borders of 5, drawn at width 10, gives a unit of .5 and caps 2.5 long.
  const float unit = width / picture->size.y;
  const Insets& caps = picture->border;
  const std::array x{-caps.left * unit, 0.f, length, length + caps.right * unit};
  const std::array u{0.f, caps.left / picture->size.x, 1 - caps.right / picture->size.x, 1.f};
  for (int i = 0; i < 3; ++i) {
    if (x[i] == x[i + 1]) continue;
    painter.Quad(picture->texture, Rect{{x[i], -width / 2}, {x[i + 1], width / 2}},
                 Rect{picture->uv.At({u[i], 0}), picture->uv.At({u[i + 1], 1})});
  }
}

}  // namespace engine
