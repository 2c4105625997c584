#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// For a window that may come up by itself: for a moment after it appears, a touch that begins on it or on anything
/// below it reaches nothing, so that a tap aimed at what lay there before neither opens, chooses nor pays.
class TapGuard : public Component {
 public:
  void Bind(Fields& fields) override;
  void OnEnable() override;

  /// Whether a touch that begins on this node now is held back by a guard of its own or of a node above it.
  [[nodiscard]] static bool Holds(const Node* hit);
  /// For a window that the player's own tap has opened: it takes the next tap at once, until it is shown again.
  void Lift();

  /// Real time.
  float seconds = .4f;

 private:
  double m_shownAt = 0;
};

}  // namespace engine
