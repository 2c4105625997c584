#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace engine {

class Image;

/// A value along its node's width, shown by the fill of its `fill` image and the anchor of its `handle` node.
class Slider : public Component, public PointerReceiver {
 public:
  [[nodiscard]] float Value() const { return m_value; }
  /// Kept within the range.
  void SetValue(float value);
  /// The value as a fraction of the range; 1 when the range is empty.
  [[nodiscard]] float Fraction() const;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  [[nodiscard]] bool Wants(PointerKind kind) const override;
  void OnPointer(const PointerEvent& event) override;

  Signal<float> onValueChanged;
  bool interactable = true;

 private:
  void Show();

  Ref<Image> m_fill;
  Ref<Node> m_handle;
  float m_min = 0, m_max = 1, m_value = 0;
};

}  // namespace engine
