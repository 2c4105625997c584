/*
 * Passes each pointer event on to its signal; drag signals also carry the event, the others just
 * the node.
 */
#include "engine/input/PointerListener.h"

#include "engine/scene/Fields.h"

namespace engine {

void PointerListener::OnPointer(const PointerEvent& event) {
  Node& node = GetNode();
  switch (event.kind) {
    case PointerKind::Enter: return onEnter(node);
    case PointerKind::Exit: return onExit(node);
    case PointerKind::Down: return onDown(node);
    case PointerKind::Up: return onUp(node);
    case PointerKind::Click: return onClick(node);
    case PointerKind::BeginDrag: return onBeginDrag(node, event);
    case PointerKind::Drag: return onDrag(node, event);
    case PointerKind::EndDrag: return onDragEnd(node, event);
    case PointerKind::Select: return onSelect(node);
    case PointerKind::UpdateSelected: return onUpdateSelect(node);
    case PointerKind::Move: return onMove(node);
    // `Wants` refuses `Scroll`, so `Input` never sends it here. `Deselect` does arrive and is
    // dropped, as it has no signal.
    case PointerKind::Scroll:
    case PointerKind::Deselect: return;
  }
}

}  // namespace engine
