/*
 * Fits outermost canvases to the screen and the camera's lens, and files canvases and groups in
 * the node parts where Fit looks them up.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Lens.h"
#include "engine/scene/Screen.h"

namespace engine {

float Canvas::PixelsPerUnit() {
  // 1500 x 2001 pixels give ratios 2 and 1.5; the smaller wins, so the canvas becomes 1000 x 1334
  // units.
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::Bind(Fields& fields) {
  ENGINE_BIND(fields, order);
  Fit(GetNode());
}

void Canvas::Fit(Node& node) {
  if (!node.m_parts.canvas) {
    for (const auto& child : node.m_children) Fit(*child);
    return;
  }
  const bool outermost = !node.m_parent->GetInParent<Canvas>();
  const Lens* lens = node.FindLens();
  const Vec2 size = Screen::Size() / PixelsPerUnit();
  node.m_canvasSize = outermost ? size : Vec2(0);
  // The lens's height is spread over the canvas's units; a nested canvas adds no scale of its own.
  node.m_unitScale = outermost ? (lens ? lens->height : Lens::kHeight) / size.y : 1;
  node.Invalidate();
}

void Canvas::FileUnder(NodeParts& parts) { parts.canvas = this; }

void CanvasGroup::Bind(Fields& fields) { ENGINE_BIND(fields, alpha, grey, touchable); }

void CanvasGroup::FileUnder(NodeParts& parts) { parts.group = this; }

}  // namespace engine
