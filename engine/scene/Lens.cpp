/*
 * Maps world positions to screen pixels, scaling both axes by screen height over visible height,
 * about the screen's centre.
 */
#include "engine/scene/Lens.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace engine {

Affine Lens::ToScreen() const {
  const Vec2 screen = Screen::Size();
  const float scale = screen.y / height;
  return {{scale, 0}, {0, scale}, screen * .5f - GetNode().Position() * scale};
}

void Lens::FileUnder(NodeParts& parts) { parts.lens = this; }

}  // namespace engine
