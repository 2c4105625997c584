#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A picture, as a region of a texture.
struct Sprite {
  /// The last step of its resource path.
  std::string name;
  std::shared_ptr<Texture> texture;
  /// Texture coordinates of the picture's lower left and upper right corner.
  Rect uv;
  /// Its natural size and its nine-slice border, in canvas units.
  Vec2 size{0};
  Insets border;
  bool opaque = false;
  /// The one opaque colour of a nine-slice's middle, where it has one, reaching a little into the borders.
  std::optional<Color> middle;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
