#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {

void Camera::Bind(Fields& fields) { ENGINE_BIND(fields, height, depth); }

Affine Camera::ToScreen() const {
  const Vec2 screen = Screen::Size();
  const float scale = screen.y / height;
  return {{scale, 0}, {0, scale}, screen * .5f - GetNode().Position() * scale};
}

}  // namespace engine
