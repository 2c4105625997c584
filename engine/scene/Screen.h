#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The portrait part of the window that the app sees. Screen points are its pixels, from its lower left corner.
class Screen {
 public:
  static Screen& Inst();
  [[nodiscard]] static Vec2 Size() { return Inst().m_viewport.Size(); }

  /// Takes as much of the window as has a shape from 3:4 to 9:21.
  void Resize(int windowWidth, int windowHeight);
  [[nodiscard]] const Rect& Viewport() const { return m_viewport; }
  [[nodiscard]] Vec2 WindowSize() const { return m_windowSize; }

 private:
  Vec2 m_windowSize{0};
  Rect m_viewport;
};

}  // namespace engine
