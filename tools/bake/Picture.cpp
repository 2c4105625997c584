/*
 * Moves pictures between PNG files, SDL surfaces and a plain vector of pixels, on which the
 * queries and Trim work without SDL. Load goes through the surface constructor, so a file that
 * SDL_image cannot load arrives there as null and becomes an Error.
 */
#include "tools/bake/Picture.h"

#include <SDL_image.h>

#include <algorithm>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Picture::Picture(SDL_Surface* surface, const std::string& where) {
  // Owned before the first throw, so the surface is freed on every path.
  const Surface owned(surface, SDL_FreeSurface);
  if (!owned) throw Error(where, SDL_GetError());
  // RGBA32 puts the bytes in the order of Pixel on any machine.
  const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) throw Error(where, SDL_GetError());
  width_ = rgba->w;
  height_ = rgba->h;
  const auto* first = static_cast<const Pixel*>(rgba->pixels);
  pixels_.assign(first, first + width_ * height_);
}

Picture Picture::Load(const fs::path& png) { return {IMG_Load(png.c_str()), png}; }

void Picture::Save(const fs::path& png) const {
  // The surface borrows these pixels, so they must outlive it.
  std::vector<Pixel> pixels = pixels_;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                           width_ * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0) throw Error(png, SDL_GetError());
}

bool Picture::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

void Picture::Trim() {
  // The box starts inside out, and its right and bottom are exclusive. A clear picture 10 wide
  // ends with 0 - 10, which is raised to 0 below.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  std::vector<Pixel> kept;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) kept.push_back(At(x, y));
  }
  pixels_ = std::move(kept);
  width_ = std::max(right - left, 0);
  height_ = std::max(bottom - top, 0);
}

}  // namespace bake
