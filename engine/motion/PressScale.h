#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace engine {

/// Shrinks its node while a finger is on it.
class PressScale : public Component, public PointerReceiver {
 public:
  void Bind(Fields& fields) override;
  [[nodiscard]] bool Wants(PointerKind kind) const override;
  void OnPointer(const PointerEvent& event) override;

  void OnDown();
  void OnUp();

  Vec2 pressScale{.8f}, normalScale{1};
  float duration = .2f;
};

}  // namespace engine
