/*
 * Turns characters into coverage glyphs on a shared atlas page, and remembers glyphs and advances
 * under packed keys. On a miss, Raster has Render draw the character, trim it to its ink, grow the
 * outline and place the result on the page. The page fills in shelves, rows as high as their
 * tallest glyph. When it is full, a new page replaces it and the remembered glyphs go with it,
 * which is why a reference from Raster is short-lived.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Singles.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// FontWith uses the Typeface value as an index into this list and into m_faces, so the order must
// match the enum, with the fallback at kFallback.
constexpr std::array kFiles{"Bold", "Medium", "Fallback"};
constexpr std::size_t kFallback = 2;
// Advances come in whole pixels, so measuring this large keeps the steps down to 1/256 of the font
// size.
constexpr int kMeasuringPixels = 256;
constexpr int kPageWidth = 2048, kLeastPageHeight = 512, kMostPageHeight = 2048;

/// About as many pixels as the window, which is the text of several screens at whatever size glyphs are drawn. Its
/// sides stay powers of two, for which the shaders were compiled.
int PageHeight() {
  const Vec2 window = Screen::Inst().WindowSize();
  // A window of 1080 x 2400 gives 2592000 / 2048 = 1265 rows, which bit_floor takes down to 1024.
  const auto rows = static_cast<unsigned>(window.x * window.y / kPageWidth);
  return std::clamp(static_cast<int>(std::bit_floor(rows)), kLeastPageHeight, kMostPageHeight);
}

struct Coverage {
  [[nodiscard]] std::uint8_t& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }

  int width = 0, height = 0;
  // Starts as all zeros. The size is read from the two members above, so they must stay declared
  // first.
  std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);
};

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  // The pitch is in bytes, hence the division by 4 for 32-bit pixels; alpha is the top byte.
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
  // The bounds start inside out, so a surface without ink yields a width of zero or less, which
  // Render tests for.
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

/// Stamps a smooth disc on every pixel of the ink's edge. The margin around the ink must hold `reach`.
Coverage Grow(Coverage ink, float radius, int reach) {
  const int side = 2 * reach + 1;
  std::vector<int> disc;
  for (int i = 0; i < side * side; ++i) {
    // Falls by 255 for each pixel of distance and is 0 at the radius. With radius 1.5, a pixel 2
    // away gets -127, so full ink of 255 leaves 128 there: a soft edge.
    disc.push_back(static_cast<int>((radius - Length(Vec2(i % side - reach, i / side - reach))) * 255));
  }
  // Of each row, the part that can raise a pixel at all: a stamp of -255 or less adds nothing to any ink.
  std::vector<std::pair<int, int>> spans;
  for (int row = 0; row < side; ++row) {
    const auto begin = disc.begin() + row * side, end = begin + side;
    const auto first = std::find_if(begin, end, [](int stamp) { return stamp > -255; });
    const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                   [](int stamp) { return stamp > -255; });
    spans.emplace_back(static_cast<int>(first - begin), static_cast<int>(last.base() - begin));
  }

  // Stamps are read from `ink` and written to the copy; in place, pixels just grown would be
  // stamped again.
  Coverage grown = ink;
  for (int y = reach; y < ink.height - reach; ++y) {
    for (int x = reach; x < ink.width - reach; ++x) {
      const int value = ink.At(x, y);
      const int around = std::min({ink.At(x - 1, y), ink.At(x + 1, y), ink.At(x, y - 1), ink.At(x, y + 1)});
      // A pixel with four full neighbours lies inside the ink, where the copy already holds its
      // value, so only the edge is stamped.
      if (value == 0 || around == 255) continue;
      for (int row = 0; row < side; ++row) {
        std::uint8_t* out = &grown.At(x - reach, y - reach + row);
        const int* stamp = &disc[static_cast<std::size_t>(row) * side];
        for (int i = spans[row].first; i < spans[row].second; ++i) {
          // The highest stamp wins instead of the sum, so overlapping discs do not darken one
          // another.
          out[i] = static_cast<std::uint8_t>(std::max<int>(out[i], std::min(stamp[i] + value, 255)));
        }
      }
    }
  }
  return grown;
}

std::uint64_t KeyOf(Typeface typeface, char32_t code, int pixels = 0, int outlineHalves = 0) {
  // The code takes the low 24 bits, the typeface the next 8, the pixels 16 and the outline the
  // rest, so a size must stay below 65536 to keep keys distinct.
  return code | static_cast<std::uint64_t>(typeface) << 24 | static_cast<std::uint64_t>(pixels) << 32 |
         static_cast<std::uint64_t>(outlineHalves) << 48;
}

}  // namespace

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
  // Fonts close before the library shuts down, and while `bytes` still maps the files they read
  // from.
  for (const Face& face : m_faces) TTF_CloseFont(face.font);
  TTF_Quit();
}

Fonts& Fonts::Inst() { return Single<Fonts>(); }

TTF_Font* Fonts::Font(std::size_t index, int pixels) {
  Face& face = m_faces[index];
  // Marked as opened even if that fails, so a missing font is logged once and stays null.
  if (!std::exchange(face.opened, true)) {
    const std::string file = fmt::format("{}/Fonts/{}.ttf", Application::Inst().resourceFolder, kFiles[index]);
    face.bytes = Files::Map(file);
    if (face.bytes) {
      face.font =
          TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size())), 1, pixels);
    }
    if (!face.font) Log::Error("The font {} cannot be read: {}", file, TTF_GetError());
    if (face.font) TTF_SetFontHinting(face.font, index == kFallback ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
  }
  if (face.font && std::exchange(face.pixels, pixels) != pixels) TTF_SetFontSize(face.font, pixels);
  return face.font;
}

TTF_Font* Fonts::FontWith(Typeface typeface, char32_t& code, int pixels) {
  const auto preferred = static_cast<std::size_t>(typeface);
  for (const std::size_t face : {preferred, kFallback}) {
    TTF_Font* font = Font(face, pixels);
    if (font && TTF_GlyphIsProvided32(font, code)) return font;
  }
  // Changes the caller's variable too, so that its later metrics calls ask about the question
  // mark. The caches keep the key of the character first asked for.
  code = '?';
  return Font(preferred, pixels);
}

float Fonts::Advance(Typeface typeface, char32_t code) {
  const auto [entry, isNew] = m_advances.try_emplace(KeyOf(typeface, code));
  if (!isNew) return entry->second;
  int advance = 0;
  if (TTF_Font* font = FontWith(typeface, code, kMeasuringPixels)) {
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
  }
  return entry->second = static_cast<float>(advance) / kMeasuringPixels;
}

const Fonts::Glyph& Fonts::Raster(Typeface typeface, char32_t code, int pixels, int outlineHalves) {
  const std::uint64_t key = KeyOf(typeface, code, pixels, outlineHalves);
  if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
  // Render may clear m_glyphs, so the entry is added only after it returns.
  Glyph glyph = Render(typeface, code, pixels, outlineHalves / 2.f);
  return m_glyphs[key] = std::move(glyph);
}

Fonts::Glyph Fonts::Render(Typeface typeface, char32_t code, int pixels, float outline) {
  TTF_Font* font = FontWith(typeface, code, pixels);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      font ? TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}) : nullptr, SDL_FreeSurface);
  const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
  // A space ends here: its empty glyph has no texture, and Raster remembers it like the others.
  if (ink.w <= 0) return {};

  // The extra pixel keeps neighbours on the page apart. An outline of 1.5 gives a reach of 2 and a
  // margin of 3, so ink of 20 x 30 takes 26 x 36.
  const int reach = static_cast<int>(std::ceil(outline)), margin = reach + 1;
  Coverage coverage{ink.w + 2 * margin, ink.h + 2 * margin};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) coverage.At(x + margin, y + margin) = AlphaAt(*surface, ink.x + x, ink.y + y);
  }
  if (reach > 0) coverage = Grow(std::move(coverage), outline, reach);

  if (m_shelfX + coverage.width > kPageWidth) {
    m_shelfX = 0;
    // The next shelf starts below the tallest glyph of this one, and its own height starts again
    // from 0.
    m_shelfY += std::exchange(m_shelfHeight, 0);
  }
  if (!m_page || m_shelfY + coverage.height > static_cast<int>(m_page->Size().y)) {
    // A full page is dropped whole; the glyphs still in use come back as they are drawn.
    m_page =
        std::make_shared<Texture>(kPageWidth, PageHeight(), std::vector<std::uint8_t>(), Texture::Format::Coverage);
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
  }
  m_page->Write(m_shelfX, m_shelfY, coverage.width, coverage.height, coverage.values);
  // Taking the slot also moves m_shelfX on, so the write above has to come first.
  const Vec2 size(coverage.width, coverage.height), slot(std::exchange(m_shelfX, m_shelfX + coverage.width), m_shelfY);
  m_shelfHeight = std::max(m_shelfHeight, coverage.height);

  // The surface starts at the pen and at the font's ascent, unless the glyph reaches beyond them.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
  // The lower left corner, with y upwards from the baseline. If the surface's top is at 40 and the
  // ink begins 10 rows down and is 30 high, its bottom is at 0, and a margin of 1 puts the corner
  // at -1.
  const Vec2 corner(std::min(left, 0) + ink.x - margin, std::max(top, TTF_FontAscent(font)) - ink.y - ink.h - margin);
  return {m_page,
          {corner, corner + size},
          {(slot + Vec2(0, size.y)) / m_page->Size(), (slot + Vec2(size.x, 0)) / m_page->Size()}};
}

}  // namespace engine
