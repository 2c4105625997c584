#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pointer.h"

namespace engine {

/// Shows its `content` node (by default its first child) through its own rectangle. It follows drags and the wheel,
/// coasts, and springs back at the ends. Content that is smaller than the view rests at the top left.
class ScrollView : public Component, public PointerReceiver {
 public:
  [[nodiscard]] Node* Content() const;
  /// 0 is the top or the left end, 1 the other.
  void ScrollTo(Vec2 fraction);
  void StopMovement() { m_velocity = Vec2(0); }

  void Bind(Fields& fields) override;
  void LateUpdate() override;
  void OnDisable() override;
  [[nodiscard]] bool Wants(PointerKind kind) const override;
  void OnPointer(const PointerEvent& event) override;

  bool horizontal = false, vertical = true;

 private:
  [[nodiscard]] Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  /// The positions of the content at which no end is pulled past the view's edge.
  [[nodiscard]] Rect Travel(const Node& content) const;

  Ref<Node> m_content;
  Vec2 m_velocity{0}, m_grabOffset{0}, m_lastPosition{0};
  bool m_dragging = false;
};

}  // namespace engine
