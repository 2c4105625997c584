#include "tools/bake/Atlas.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int kOwnAtlasArea = 640 * 640;
constexpr int kWidthStep = 128;

/// Puts each drawing on the first shelf with room for it, and leaves out those that find none. Tallest come first.
Atlas Shelve(std::span<const Drawing* const> drawings, int maxWidth) {
  struct Shelf {
    int y;
    int used;
  };
  Atlas atlas;
  std::vector<Shelf> shelves;
  for (const Drawing* drawing : drawings) {
    const int width = drawing->width + 2 * kAtlasPadding;
    const int height = drawing->height + 2 * kAtlasPadding;
    auto shelf = std::ranges::find_if(shelves, [&](Shelf other) { return other.used + width <= maxWidth; });
    if (shelf == shelves.end()) {
      if (width > maxWidth || atlas.height + height > kMaxAtlasSide) continue;
      shelf = shelves.insert(shelf, {atlas.height, 0});
      atlas.height += height;
    }
    atlas.slots.push_back({drawing, shelf->used + kAtlasPadding, shelf->y + kAtlasPadding});
    shelf->used += width;
    atlas.width = std::max(atlas.width, shelf->used);
  }
  return atlas;
}

Atlas ShelveTightest(std::span<const Drawing* const> drawings) {
  Atlas best = Shelve(drawings, kMaxAtlasSide);
  for (int width = kWidthStep; width < kMaxAtlasSide; width += kWidthStep) {
    Atlas atlas = Shelve(drawings, width);
    const bool holdsAll = atlas.slots.size() == drawings.size();
    if (holdsAll && atlas.width * atlas.height < best.width * best.height) best = std::move(atlas);
  }
  return best;
}

char Premultiply(int channel, int alpha) { return static_cast<char>((channel * alpha + 127) / 255); }

}  // namespace

std::vector<Atlas> Pack(std::vector<const Drawing*> drawings) {
  const auto isLarge = [](const Drawing* drawing) { return drawing->width * drawing->height >= kOwnAtlasArea; };
  std::vector<Atlas> atlases;
  for (const Drawing* drawing : drawings) {
    if (isLarge(drawing)) atlases.push_back(Shelve({&drawing, 1}, kMaxAtlasSide));
  }
  std::erase_if(drawings, isLarge);

  std::ranges::stable_sort(drawings, std::greater(), &Drawing::height);
  while (!drawings.empty()) {
    atlases.push_back(ShelveTightest(drawings));
    for (const Atlas::Slot& slot : atlases.back().slots) std::erase(drawings, slot.drawing);
  }
  return atlases;
}

std::string Paint(const Atlas& atlas, const std::function<Picture(const Drawing&)>& load) {
  std::string bytes(sizeof(Picture::Pixel) * atlas.width * atlas.height, '\0');
  for (const auto& [drawing, left, top] : atlas.slots) {
    const Picture picture = load(*drawing);
    for (int y = -kAtlasPadding; y < drawing->height + kAtlasPadding; ++y) {
      char* out = &bytes[sizeof(Picture::Pixel) * ((top + y) * atlas.width + left - kAtlasPadding)];
      for (int x = -kAtlasPadding; x < drawing->width + kAtlasPadding; ++x) {
        const auto [r, g, b, a] =
            picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
        for (const int channel : {int{r}, int{g}, int{b}, 255}) *out++ = Premultiply(channel, a);
      }
    }
  }
  return bytes;
}

}  // namespace bake
