/*
 * Turns clicks into signals, for plain buttons and for toggles.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::Bind(Fields& fields) { ENGINE_BIND(fields, interactable); }

void Button::OnPointer(const PointerEvent&) {
  if (interactable) onClick();
}

void Toggle::Bind(Fields& fields) {
  Button::Bind(fields);
  fields("on", m_on);
  fields.Optional("checkmark", m_checkmark);
  if (m_checkmark) m_checkmark->SetActive(m_on);
}

void Toggle::SetOn(bool on) {
  // Setting the present value again raises no signal.
  if (std::exchange(m_on, on) == on) return;
  if (m_checkmark) m_checkmark->SetActive(on);
  onValueChanged(on);
}

void Toggle::OnPointer(const PointerEvent& event) {
  // The state changes before the click is passed on, so onClick listeners already see the new one.
  if (interactable) SetOn(!m_on);
  Button::OnPointer(event);
}

}  // namespace engine
