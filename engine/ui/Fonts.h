#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Text.h"

struct _TTF_Font;

namespace engine {

class Texture;

/// The typefaces, the fallback behind them, and the atlas of the glyphs drawn so far.
class Fonts {
 public:
  struct Glyph {
    /// Null for one that leaves no ink.
    std::shared_ptr<Texture> texture;
    /// In pixels from the pen, which is on the baseline.
    Rect area;
    Rect uv;
  };

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();
  static Fonts& Inst();

  /// How far the pen moves, as a fraction of the font size. Measuring needs no GL context.
  [[nodiscard]] float Advance(Typeface typeface, char32_t code);
  /// At a size in pixels, grown by an outline of so many half pixels. Valid until the next call.
  [[nodiscard]] const Glyph& Raster(Typeface typeface, char32_t code, int pixels, int outlineHalves);

 private:
  struct Face {
    /// The whole file, mapped: read from disk as needed, each new glyph would cost a dozen system calls.
    std::shared_ptr<const std::string_view> bytes;
    _TTF_Font* font = nullptr;
    int pixels = 0;
    bool opened = false;
  };

  _TTF_Font* Font(std::size_t face, int pixels);
  /// The font that has the character, at that size; a character that none has becomes a question mark.
  _TTF_Font* FontWith(Typeface typeface, char32_t& code, int pixels);
  Glyph Render(Typeface typeface, char32_t code, int pixels, float outline);

  std::array<Face, 3> m_faces;
  std::unordered_map<std::uint64_t, float> m_advances;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  std::shared_ptr<Texture> m_page;
  int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
};

}  // namespace engine
