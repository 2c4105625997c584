#include "tools/bake/Atlas.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/core/DriverTuning.h"

namespace bake {
namespace {

constexpr int kOwnAtlasArea = 512 * 512;
constexpr int kWidthStep = 128;

/// Puts each drawing into the first gap that holds it or on a new shelf, and leaves out those that find no room.
/// The tallest must come first.
Atlas Shelve(std::span<const Drawing* const> drawings, int maxWidth) {
  struct Gap {
    int x, y, width, height;
  };
  Atlas atlas;
  std::vector<Gap> gaps;
  for (const Drawing* drawing : drawings) {
    const int width = drawing->width + 2 * kAtlasPadding;
    const int height = drawing->height + 2 * kAtlasPadding;
    auto found = std::ranges::find_if(gaps, [&](Gap gap) { return width <= gap.width && height <= gap.height; });
    if (found == gaps.end()) {
      if (width > maxWidth || atlas.height + height > kMaxAtlasSide) continue;
      found = gaps.insert(found, {0, atlas.height, maxWidth, height});
      atlas.height += height;
    }
    const Gap gap = *found;
    *found = {gap.x + width, gap.y, gap.width - width, gap.height};
    gaps.insert(found, {gap.x, gap.y + height, width, gap.height - height});
    atlas.slots.push_back({drawing, gap.x + kAtlasPadding, gap.y + kAtlasPadding});
    atlas.width = std::max(atlas.width, gap.x + width);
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

/// A software driver compiles its shaders apart for a texture with a side of a power of two; atlases keep out of that
/// where the driver tuning says so.
void AvoidPowersOfTwo(Atlas& atlas) {
  if (!engine::kBuildDriver.atlasSidesOffPowersOfTwo) return;
  for (int* side : {&atlas.width, &atlas.height}) {
    if (std::has_single_bit(static_cast<unsigned>(*side)) && *side < kMaxAtlasSide) *side += 2 * kAtlasPadding;
  }
}

}  // namespace

std::vector<Atlas> Pack(std::vector<const Drawing*> drawings) {
  const auto isLarge = [](const Drawing* drawing) { return drawing->width * drawing->height >= kOwnAtlasArea; };
  std::vector<Atlas> atlases;
  for (const Drawing* drawing : drawings) {
    if (isLarge(drawing)) atlases.push_back(Shelve({&drawing, 1}, kMaxAtlasSide));
  }
  std::erase_if(drawings, isLarge);

  std::ranges::stable_sort(drawings, std::greater(), &Drawing::height);
  const auto area = [](const Atlas& atlas) { return atlas.width * atlas.height; };
  while (!drawings.empty()) {
    Atlas together = ShelveTightest(drawings);
    // A strip far taller than the rest stretches the whole atlas to its height; on its own it costs only itself.
    if (drawings.size() > 1 && together.slots.size() == drawings.size()) {
      const std::span rest = std::span(drawings).subspan(1);
      Atlas tallest = Shelve({drawings.data(), 1}, kMaxAtlasSide), others = ShelveTightest(rest);
      if (others.slots.size() == rest.size() && 4 * (area(tallest) + area(others)) < 3 * area(together)) {
        atlases.push_back(std::move(tallest));
        drawings.erase(drawings.begin());
        continue;
      }
    }
    atlases.push_back(std::move(together));
    for (const Atlas::Slot& slot : atlases.back().slots) std::erase(drawings, slot.drawing);
  }
  std::ranges::for_each(atlases, AvoidPowersOfTwo);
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
