#pragma once

#include <cstdint>
#include <memory>

#include "tools/bake/Files.h"

struct SDL_Surface;

namespace bake {

/// RGBA pixels with straight alpha, top row first.
class Picture {
 public:
  struct Pixel {
    uint8_t r, g, b, a;
  };

  /// Takes `surface` over. If it is null, throws SDL's last error as a fault of `where`.
  Picture(SDL_Surface* surface, const std::string& where);

  [[nodiscard]] static Picture Load(const fs::path& png);
  void Save(const fs::path& png) const;

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }
  [[nodiscard]] bool IsOpaque() const;

  /// Cuts the clear margins off; of a clear picture nothing is left.
  void Trim();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace bake
