#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace engine {

/// Turns every pointer event on its node into a signal. It takes drags too, so they reach no list around it.
class PointerListener : public Component, public PointerReceiver {
 public:
  [[nodiscard]] bool Wants(PointerKind kind) const override { return kind != PointerKind::Scroll; }
  void OnPointer(const PointerEvent& event) override;

  Signal<Node&> onClick, onDown, onUp, onEnter, onExit, onSelect, onUpdateSelect, onMove;
  Signal<Node&, const PointerEvent&> onBeginDrag, onDrag, onDragEnd;
};

/// Takes clicks only; a drag on its node still scrolls the list around it.
class ClickListener : public Component, public PointerReceiver {
 public:
  [[nodiscard]] bool Wants(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(const PointerEvent&) override { onClick(GetNode()); }

  Signal<Node&> onClick;
};

}  // namespace engine
