/*
 * Fits text to its node and paints it as one textured quad per visible glyph. `m_layout` caches
 * the broken lines: a new text or style drops it, and `FitNode` or `Paint` builds it again for the
 * current box. `Paint` moves the painter into the layout's units and then draws the shadow, the
 * outline and the letters over one another. Layout units are `m_pixelsPerUnit` to a node unit, so
 * sizes are multiplied on the way in and divided on the way out.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// In pixels. Larger glyphs are stretched from a raster of this size.
constexpr int kLargestRaster = 256;

bool FollowsWidth(AutoSize autoSize) { return autoSize == AutoSize::Width || autoSize == AutoSize::Both; }

/// One pass over the glyphs: the shadow, the outline or the letters themselves.
struct Pass {
  float outline, drop;
  Color color;
  bool takesTagColors;
};

/// The painter's space has the layout's units, with its origin at the top of the text and the left of `width`.
void PaintPass(Painter& painter, const TextLayout& layout, float width, const Pass& pass) {
  Fonts& fonts = Fonts::Inst();
  // Screen pixels in one layout unit.
  const float density = Canvas::PixelsPerUnit() * layout.scale;
  // Outlines are rounded to half pixels: 1.3 units at a density of 1 become 3 halves.
  const int outlineHalves = static_cast<int>(std::lround(pass.outline * density * 2));
  // The clip in layout units, to pass over lines that cannot be seen.
  const Rect visible = painter.brush.toScreen.Inverse()(painter.brush.clip);

  for (const TextLayout::Line& line : layout.lines) {
    // Baselines lie on whole pixels, which keeps small text crisp.
    Vec2 pen((width - line.width) * static_cast<int>(layout.style.align) / 2,
             -std::round((line.baseline + pass.drop) * density) / density);
    // The margin is generous because glyphs reach above and below their baseline.
    if (pen.y - kLargestRaster > visible.max.y || pen.y + kLargestRaster < visible.min.y) continue;
    // The pen advances in the loop's step, so a glyph without a texture, which is skipped below,
    // still takes up its width.
    for (std::size_t i = line.begin; i < line.end; pen.x += layout.characters[i++].advance) {
      const TextLayout::Character& character = layout.characters[i];
      const int pixels = std::clamp(static_cast<int>(std::lround(character.size * density)), 1, kLargestRaster);
      const Fonts::Glyph& glyph = fonts.Raster(character.font, character.code, pixels, outlineHalves);
      if (!glyph.texture) continue;
      // Normally one raster pixel covers one screen pixel. At the cap it is scaled to the true
      // size: size 200 at a density of 2 wants 400 pixels, gets 256, and each then covers 200 /
      // 256 = .78 units.
      const float unit = pixels < kLargestRaster ? 1 / density : character.size / pixels;
      const Color color = pass.takesTagColors ? character.color.value_or(pass.color) : pass.color;
      painter.Quad(glyph.texture, Rect{pen + glyph.area.min * unit, pen + glyph.area.max * unit}, glyph.uv, color);
    }
  }
}

}  // namespace

// Defined here, as is the destructor, because `TextLayout` is only declared in the header and the
// unique_ptr needs it complete.
Text::Text() = default;

Text::~Text() = default;

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("text", m_text);
  // Has to name every member of `TextStyle` in the order of declaration; a new member must be
  // added here too, or this does not compile.
  auto& [font, fontSize, align, valign, wrap, rich, shrink, lineSpacing, outline, outlineColor, shadow, autoSize,
         maxWidth] = m_style;
  ENGINE_BIND(fields, font, fontSize, align, valign, wrap, rich, shrink, lineSpacing, outline, outlineColor, shadow,
              autoSize, maxWidth);
}

void Text::OnEnable() { FitNode(); }

void Text::SetText(std::string text) {
  // Setting the same text in every frame keeps the layout.
  if (text == m_text) return;
  m_text = std::move(text);
  m_layout.reset();
  FitNode();
}

void Text::SetStyle(const TextStyle& style) {
  m_style = style;
  m_layout.reset();
  FitNode();
}

Vec2 Text::PreferredSize() const {
  TextLayout layout(m_text, m_style);
  const float width = GetNode().Size().x * m_pixelsPerUnit;
  // An automatic width cannot wrap at the node's own width, which it is about to set, so
  // `maxWidth` is the limit there. 0 means no wrapping.
  layout.Break(FollowsWidth(m_style.autoSize) ? m_style.maxWidth : m_style.wrap ? width : 0);
  return layout.size / m_pixelsPerUnit;
}

float Text::WidthOf(const std::string& text) const {
  TextLayout layout(text, m_style);
  layout.Break(0);
  return layout.size.x / m_pixelsPerUnit;
}

void Text::FitNode() {
  if (m_style.autoSize == AutoSize::None) return;
  Node& node = GetNode();
  // Nothing to do while the layout is still fitted to this very box, which makes repeated calls
  // cheap.
  if (m_layout && m_layout->fittedBox == node.Size() * m_pixelsPerUnit) return;
  const Vec2 size = PreferredSize();
  if (FollowsWidth(m_style.autoSize)) node.SetWidth(size.x);
  // None has returned above, so this means Height or Both.
  if (m_style.autoSize != AutoSize::Width) node.SetHeight(size.y);
  m_layout = std::make_unique<TextLayout>(m_text, m_style);
  m_layout->FitInto(node.Size() * m_pixelsPerUnit);
}

void Text::Paint(Painter& painter) {
  const Rect rect = painter.brush.rect;
  const Vec2 box = rect.Size() * m_pixelsPerUnit;
  if (!m_layout) m_layout = std::make_unique<TextLayout>(m_text, m_style);
  // Breaking lines is the costly part, so it is repeated only when the box has changed.
  if (m_layout->fittedBox != box) m_layout->FitInto(box);

  const float unit = m_layout->scale / m_pixelsPerUnit;
  // Top, Middle and Bottom count 0, 1, 2 and leave none, half or all of the spare height above the
  // text.
  const float top = rect.max.y - (rect.Size().y - m_layout->size.y * unit) * static_cast<int>(m_style.valign) / 2;
  Affine& toScreen = painter.brush.toScreen;
  // From here on the origin is the text's top left corner and one unit is a layout unit. The y
  // axis still points up, so baselines are negative.
  toScreen = toScreen * Affine{{unit, 0}, {0, unit}, {rect.min.x, top}};
  // `PaintPass` rounds baselines relative to the origin, so the origin must be on a whole pixel as
  // well. Text at another scale or angle is left unrounded.
  if (std::abs(toScreen.y.y - Canvas::PixelsPerUnit() * m_layout->scale) < 1e-3f) {
    toScreen.origin.y = std::round(toScreen.origin.y);
  }

  // The graphic's colour is that of the letters alone; its alpha fades the outline too.
  const Color color = painter.brush.tint.WithAlpha(1);
  // The tint would otherwise colour the outline and the tagged letters too.
  painter.brush.tint = kWhite.WithAlpha(painter.brush.tint.a);
  const float width = rect.Size().x / unit;
  // A negative shadow is allowed and lies above the text.
  if (m_style.shadow != 0)
    PaintPass(painter, *m_layout, width, {m_style.outline, m_style.shadow, m_style.outlineColor, false});
  if (m_style.outline > 0) PaintPass(painter, *m_layout, width, {m_style.outline, 0, m_style.outlineColor, false});
  // An outline makes letters look thinner, so they take a little of it back.
  constexpr float kOutlineTakenBack = .2f;
  PaintPass(painter, *m_layout, width, {m_style.outline * kOutlineTakenBack, 0, color, true});
}

}  // namespace engine
