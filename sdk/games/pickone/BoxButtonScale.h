#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A button that wobbles when a finger comes onto it.
class BoxButtonScale : public engine::Button {
 public:
  [[nodiscard]] bool Wants(engine::PointerKind kind) const override;
  void OnPointer(const engine::PointerEvent& event) override;

  void OnPointerEnter(const engine::PointerEvent& event);
  void OnPointerExit(const engine::PointerEvent&) { isEnter = false; }
  /// Leaves the scale where it is, for another motion to take over.
  void StopShaking() const { m_shake.Kill(); }

 private:
  bool isEnter = false;
  engine::Tween m_shake;
};

}  // namespace Quobin::SDK
