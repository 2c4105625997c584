/*
 * Turns a pointer's place along the node's width into a value, and shows the value through an
 * image's fill and a handle's anchors. Pointer and callers alike go through `SetValue`, which
 * clamps, refreshes the view and then signals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::Bind(Fields& fields) {
  fields("min", m_min);
  fields("max", m_max);
  fields("value", m_value);
  ENGINE_BIND(fields, interactable);
  fields.Optional("fill", m_fill);
  fields.Optional("handle", m_handle);
}

// Shows the bound value without raising `onValueChanged`.
void Slider::OnCreate() { Show(); }

void Slider::SetValue(float value) {
  // What is not a number fails the comparison and becomes the minimum.
  value = value > m_min ? std::min(value, m_max) : m_min;
  const bool changed = std::exchange(m_value, value) != value;
  Show();
  if (changed) onValueChanged(value);
}

float Slider::Fraction() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 1; }

void Slider::Show() {
  if (m_fill) m_fill->SetFill(Fraction());
  if (!m_handle) return;
  const Placement& placement = m_handle->GetPlacement();
  // Only x moves: 4 in a range of 0 to 10 puts both anchors at .4, and the template's y anchors
  // stay.
  m_handle->SetAnchors({Fraction(), placement.anchorMin.y}, {Fraction(), placement.anchorMax.y});
}

bool Slider::Wants(PointerKind kind) const {
  return interactable && (kind == PointerKind::Down || kind == PointerKind::BeginDrag || kind == PointerKind::Drag);
}

void Slider::OnPointer(const PointerEvent& event) {
  const Rect rect = GetNode().LocalRect();
  // A drag may leave the node; `SetValue` clamps the result.
  SetValue(Lerp(m_min, m_max, (GetNode().ScreenToLocal(event.position).x - rect.min.x) / rect.Size().x));
}

}  // namespace engine
