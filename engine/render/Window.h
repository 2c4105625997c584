#pragma once

#include <cstdint>

#include "engine/core/Object.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window and its GL context; off screen unless a person is playing. Nothing is opened until something is drawn.
class Window : public Object {
 public:
  ~Window() override;
  static Window& Inst();

  /// Throws `std::runtime_error` when there is no display or no OpenGL ES 3.
  void Open();
  /// Hands the pending events to the input and the runtime. With `idle` it first sleeps until one comes.
  void PumpEvents(bool idle);
  /// Shows what was drawn, at the pace of the display.
  void Present();
  /// The seconds since the last call.
  double TakeElapsed();

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void FollowSize();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  std::uint64_t m_lastTick = 0;
};

}  // namespace engine
