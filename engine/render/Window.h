#pragma once

#include <cstdint>

#include "engine/core/Object.h"

struct SDL_Window;

namespace engine {

/// The window and its GL context; off screen unless a person is playing. Nothing is opened until something is drawn.
class Window : public Object {
 public:
  ~Window() override;
  static Window& Inst();

  /// Throws `std::runtime_error` when there is no display or no OpenGL ES 3.
  void Open();
  /// Sizes the screen and the canvases to the window's drawable size.
  void FollowSize();
  [[nodiscard]] SDL_Window* Native() const { return m_window; }
  /// Shows what was drawn, at the pace of the display.
  void Present();
  /// The seconds since the last call.
  double TakeElapsed();

 private:
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  std::uint64_t m_lastTick = 0;
};

}  // namespace engine
