#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void LineRenderer::Bind(Fields& fields) {
  Graphic::Bind(fields);
  ENGINE_BIND(fields, sprite, width);
}

void LineRenderer::Paint(Painter& painter) {
  if (from == to || !sprite) return;
  const Affine toLocal = GetNode().ToWorld().Inverse();
  const Vec2 start = toLocal(from), way = toLocal(to) - start;
  const float length = Length(way);
  if (length == 0) return;
  const Vec2 along = way / length;
  painter.brush.toScreen = painter.brush.toScreen * Affine{along, {-along.y, along.x}, start};

  const float unit = width / sprite->size.y;
  const Insets& caps = sprite->border;
  const std::array x{-caps.left * unit, 0.f, length, length + caps.right * unit};
  const std::array u{0.f, caps.left / sprite->size.x, 1 - caps.right / sprite->size.x, 1.f};
  for (int i = 0; i < 3; ++i) {
    if (x[i] == x[i + 1]) continue;
    painter.Quad(sprite->texture, Rect{{x[i], -width / 2}, {x[i + 1], width / 2}},
                 Rect{sprite->uv.At({u[i], 0}), sprite->uv.At({u[i + 1], 1})});
  }
}

}  // namespace engine
