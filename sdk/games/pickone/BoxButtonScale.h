#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// A button that wobbles when a finger comes onto it.
class BoxButtonScale : public Button {
 public:
  [[nodiscard]] bool Wants(PointerKind kind) const override;
  void OnPointer(const PointerEvent& event) override;

  void OnPointerEnter(const PointerEvent& event);
  void OnPointerExit(const PointerEvent&) { isEnter = false; }
  /// Leaves the scale where it is, for another motion to take over.
  void StopShaking() const { m_shake.Kill(); }

 private:
  bool isEnter = false;
  Tween m_shake;
};

}  // namespace Quobin::SDK
