#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// Pixels in memory: straight RGBA, top row first.
struct Picture {
  static constexpr int kMaxSide = 2048;

  /// Reads a PNG or JPEG file. Anything else, or a picture with a longer side than `maxSide`, gives nothing; the size
  /// is checked before a pixel is decoded.
  [[nodiscard]] static std::optional<Picture> Decode(std::string_view bytes, int maxSide = kMaxSide);
  [[nodiscard]] std::string EncodePng() const;
  /// The picture scaled down, keeping its shape, until it fits within `width` x `height`; each new pixel is the
  /// average of those it covers. One that already fits comes back as it is.
  [[nodiscard]] Picture Fitted(int maxWidth, int maxHeight) const;
  [[nodiscard]] SpritePtr ToSprite(std::string name = {}) const;
  /// Counted from the top left corner.
  [[nodiscard]] Color At(int x, int y) const;

  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace engine
