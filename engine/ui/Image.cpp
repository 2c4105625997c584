/*
 * Paints a sprite into the node's rectangle. Paint fits the sprite, cuts the result down to the
 * filled part, slices both axes into border, middle and border, and draws up to nine quads. Each
 * Band carries its sprite fractions along, so that clipping a piece also clips its texture. Round
 * fills take another path, a fan of triangles without borders.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A stretch of one axis: where it is drawn, and which fractions of the sprite it shows.
struct Band {
  float from, to, fromFraction, toFraction;

  [[nodiscard]] Band Within(float low, float high) const {
    // An empty band would divide by zero below; Paint skips it.
    if (to <= from) return *this;
    // A band from 0 to 100 that shows 0 to 1, cut to 25 to 100, shows .25 to 1.
    const auto fractionAt = [this](float at) { return Lerp(fromFraction, toFraction, (at - from) / (to - from)); };
    low = std::max(low, from);
    high = std::min(high, to);
    return {low, high, fractionAt(low), fractionAt(high)};
  }
};

/// The low border, the middle and the high border. Borders that do not fit shrink.
std::array<Band, 3> Slice(float from, float to, float low, float high, float spriteLength, float unit) {
  // Two borders of 20 in a length of 30 bring the unit from 1 to .75, so each takes 15 and the
  // middle is empty.
  if (low + high > 0) unit = std::min(unit, (to - from) / (low + high));
  const float innerFrom = from + low * unit, innerTo = to - high * unit;
  const float lowFraction = low / spriteLength, highFraction = 1 - high / spriteLength;
  return {{{from, innerFrom, 0, lowFraction},
           {innerFrom, innerTo, lowFraction, highFraction},
           {innerTo, to, highFraction, 1}}};
}

Rect Fitted(const Rect& rect, Vec2 spriteSize, ImageFit fit) {
  if (fit == ImageFit::Stretch) return rect;
  // A sprite of 100 x 50 in a square of 200 has the ratios 2 and 4. Contain takes 2 and gives 200
  // x 100; the larger ratio gives 400 x 200, and Paint clips what sticks out.
  const Vec2 ratio = rect.Size() / spriteSize;
  const Vec2 half =
      spriteSize * (fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) * .5f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Filled(const Rect& rect, FillFrom from, float fill) {
  if (fill >= 1) return rect;
  // Clockwise and Anticlockwise come here only with a full fill, since Paint handles them earlier
  // otherwise.
  switch (from) {
    case FillFrom::Right: return {rect.At({1 - fill, 0}), rect.max};
    case FillFrom::Bottom: return {rect.min, rect.At({1, fill})};
    case FillFrom::Top: return {rect.At({0, 1 - fill}), rect.max};
    default: return {rect.min, rect.At({fill, 1})};
  }
}

/// A fan of triangles from the middle, with a spoke at each eighth so that it follows the corners.
void PaintSector(Painter& painter, const Sprite& sprite, const Rect& rect, float fill, bool clockwise) {
  const auto edgeAt = [&](float turn) {
    const Vec2 ray = Direction(90 + (clockwise ? -360 : 360) * turn);
    // Dividing by the longer component pushes the ray out to the edge of a square, which is then
    // mapped to 0 to 1. An anticlockwise turn of .125 points to 135 degrees and lands on the
    // corner (0, 1).
    return ray / std::max(std::abs(ray.x), std::abs(ray.y)) * .5f + .5f;
  };
  constexpr float kEighth = .125f;
  for (float turn = 0; turn < fill; turn += kEighth) {
    // The last piece is cut at the fill: .3 gives two full eighths and one from .25 to .3.
    const Vec2 middle(.5f), first = edgeAt(turn), second = edgeAt(std::min(turn + kEighth, fill));
    const auto cornersIn = [&](const Rect& r) {
      // The middle comes twice, which folds the quad into a triangle.
      return std::array{r.At(middle), r.At(first), r.At(second), r.At(middle)};
    };
    painter.Quad(sprite.texture, cornersIn(rect), cornersIn(sprite.uv));
  }
}

}  // namespace

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("sprite", m_sprite);
  fields("fill", m_fill);
  ENGINE_BIND(fields, fit, fillFrom, pixelsPerUnit, fillsMiddle);
  const Placement& placement = GetNode().GetPlacement();
  // With no size of its own and its anchors in one point, the rectangle would be empty. This needs
  // the sprite and pixelsPerUnit, so it follows their binding.
  if (placement.sizeDelta == Vec2(0) && placement.anchorMin == placement.anchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
  if (m_sprite) GetNode().SetSize(m_sprite->size / pixelsPerUnit);
}

// Written so that NaN fails the comparison and becomes 0.
void Image::SetFill(float fill) { m_fill = fill > 0 ? std::min(fill, 1.f) : 0; }

void Image::Paint(Painter& painter) {
  // Held as a shared pointer so that the raw `sprite` below stays valid while painting.
  const SpritePtr replacement = material ? material->GetTexture("_MainTex") : nullptr;
  const Sprite* sprite = replacement ? replacement.get() : m_sprite.get();
  if (!sprite) return;
  const Rect rect = Fitted(painter.brush.rect, sprite->size, fit);
  const Rect shown = rect.Intersection(painter.brush.rect);
  if (m_fill < 1 && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise)) {
    return PaintSector(painter, *sprite, rect, m_fill, fillFrom == FillFrom::Clockwise);
  }

  const Rect visible = Filled(shown, fillFrom, m_fill);
  const Insets border = fit == ImageFit::Stretch ? sprite->border : Insets{};
  // A sliced bar keeps its far cap as it fills, once it is long enough to hold both.
  const bool capped = border.right > 0 && visible.Size().x * pixelsPerUnit >= border.left + border.right;
  // With borders of 10 at one pixel per unit, a bar 100 wide and half full has columns 0 to 10, 10
  // to 40 and 40 to 50. A shorter one is sliced over the full rectangle and cut off.
  const Rect& span = capped ? visible : rect;
  const auto columns = Slice(span.min.x, span.max.x, border.left, border.right, sprite->size.x, 1 / pixelsPerUnit);
  const auto rows = Slice(rect.min.y, rect.max.y, border.bottom, border.top, sprite->size.y, 1 / pixelsPerUnit);
  // First, so that the borders drawn after it cover what it takes of theirs.
  const Rect middle{{columns[1].from, rows[1].from}, {columns[1].to, rows[1].to}};
  // Fill comes last in the chain, so it draws only if the other conditions hold. If it returns
  // false, the loop draws the middle as an ordinary quad.
  const bool filled = fillsMiddle && sprite->middle && visible == rect && middle.Size().x > 0 && middle.Size().y > 0 &&
                      painter.Fill(middle, *sprite->middle);
  for (const Band& row : rows) {
    const Band y = row.Within(visible.min.y, visible.max.y);
    if (y.to <= y.from) continue;
    for (const Band& column : columns) {
      // The middle cell is recognised by address, so both loops must go by reference.
      if (filled && &row == &rows[1] && &column == &columns[1]) continue;
      const Band x = column.Within(visible.min.x, visible.max.x);
      if (x.to <= x.from) continue;
      const Rect uv{sprite->uv.At({x.fromFraction, y.fromFraction}), sprite->uv.At({x.toFraction, y.toFraction})};
      painter.Quad(sprite->texture, Rect{{x.from, y.from}, {x.to, y.to}}, uv, kWhite, sprite->opaque);
    }
  }
}

}  // namespace engine
