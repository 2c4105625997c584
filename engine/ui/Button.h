#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace engine {

/// Makes its node's rectangle tappable. One that is not interactable still takes the touch, and ignores it.
class Button : public Component, public PointerReceiver {
 public:
  void Bind(Fields& fields) override;
  [[nodiscard]] bool Wants(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(const PointerEvent& event) override;

  Signal<> onClick;
  bool interactable = true;
};

/// A button that is on or off, and shows its `checkmark` node while on.
class Toggle : public Button {
 public:
  [[nodiscard]] bool IsOn() const { return m_on; }
  void SetOn(bool on);

  void Bind(Fields& fields) override;
  void OnPointer(const PointerEvent& event) override;

  Signal<bool> onValueChanged;

 private:
  Ref<Node> m_checkmark;
  bool m_on = false;
};

}  // namespace engine
