#pragma once

#include <functional>

#include "tools/bake/Drawing.h"
#include "tools/bake/Picture.h"

namespace bake {

inline constexpr int kMaxAtlasSide = 2048;
inline constexpr int kAtlasPadding = 2;
inline constexpr int kMaxSpriteSide = kMaxAtlasSide - 2 * kAtlasPadding;

/// One texture, and where its sprites lie in it.
struct Atlas {
  struct Slot {
    const Drawing* drawing;
    int x;
    int y;
  };

  int width = 0;
  int height = 0;
  std::vector<Slot> slots;
};

/// Lays `drawings` out on as few and as small atlases as it can, none with a side of a power of two short of the
/// largest. A very large one gets an atlas of its own, so that it is loaded only where it is shown.
[[nodiscard]] std::vector<Atlas> Pack(std::vector<const Drawing*> drawings);

/// The premultiplied RGBA bytes of `atlas`. Each sprite's edge is repeated into its padding, for clean filtering.
[[nodiscard]] std::string Paint(const Atlas& atlas, const std::function<Picture(const Drawing&)>& load);

}  // namespace bake
