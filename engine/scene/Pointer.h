#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class PointerKind {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  Deselect,
  UpdateSelected,
  Move
};

/// Positions are screen points.
struct PointerEvent {
  PointerKind kind = PointerKind::Down;
  int fingerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The way since the last event; for `Scroll` the wheel's notches, for `Move` the arrow key's direction.
  Vec2 delta{0};
};

/// For a component that makes its node's rectangle take touches. An event goes to the node that was hit or else to the
/// nearest one above it with a receiver that wants it. A drag that another node takes cancels the click.
class PointerReceiver {
 public:
  [[nodiscard]] virtual bool Wants(PointerKind kind) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;

 protected:
  ~PointerReceiver() = default;
};

/// For a component that lets some touches pass through its node and all below it.
class HitFilter {
 public:
  [[nodiscard]] virtual bool TakesTouch(Vec2 screenPoint) const = 0;

 protected:
  ~HitFilter() = default;
};

}  // namespace engine
