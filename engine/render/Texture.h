#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// Premultiplied pixels for the GPU. They go there when first drawn, so making one needs no GL context.
class Texture {
 public:
  enum class Format { Rgba, Coverage };

  /// Without `pixels` it starts transparent.
  Texture(int width, int height, std::vector<std::uint8_t> pixels = {}, Format format = Format::Rgba);
  /// From a file of raw pixels.
  static std::shared_ptr<Texture> FromFile(int width, int height, std::string file);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  [[nodiscard]] Vec2 Size() const { return {m_width, m_height}; }
  /// Binds it to the active unit and gives its GL name.
  unsigned Bind();
  /// Into pixels that nothing has been drawn from since they were given: a new glyph's slot, or the texture's own
  /// pixels as it goes to the GPU again. What was drawn from it stays true, so its version stays.
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
  /// Counts a change of its pixels made by drawing into it.
  void Changed() { ++m_version; }
  /// Goes up with every change of its pixels, so that a picture made from it can tell that it is out of date.
  [[nodiscard]] std::uint64_t Version() const { return m_version; }
  /// What it takes on the GPU while it is there: from when it is first drawn until it is evicted.
  [[nodiscard]] std::size_t Bytes() const;
  [[nodiscard]] bool Resident() const { return m_name != 0; }
  /// Counts as drawn now, ahead of being bound later in the frame.
  void Touch();
  /// When it was last drawn, on the real clock.
  [[nodiscard]] double LastDrawn() const { return m_lastDrawn; }
  /// Only for one from a file, which can be read again.
  void Evict();

 private:
  void Upload();
  void Release();

  int m_width, m_height;
  Format m_format;
  std::vector<std::uint8_t> m_pixels;
  std::string m_file;
  unsigned m_name = 0;
  Lifetime m_context;
  double m_lastDrawn = 0;
  std::uint64_t m_version = 0;
};

}  // namespace engine
