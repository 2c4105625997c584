#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Singles.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// The wanted size, made smaller where the desktop has no room for it.
Vec2 FitToDesktop(Vec2 size) {
  constexpr float kTitleBarAllowance = 64;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) return size;
  return size * ((desktop.h - kTitleBarAllowance) / size.y);
}

double SecondsSince(std::uint64_t tick) {
  return static_cast<double>(SDL_GetPerformanceCounter() - tick) / SDL_GetPerformanceFrequency();
}

}  // namespace

Window::~Window() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_Quit();
}

Window& Window::Inst() { return Single<Window>(); }

void Window::Open() {
  if (m_context) return;
  const Application& application = Application::Inst();
  if (!application.interactive) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display could be opened");
  if (application.interactive && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw std::runtime_error("No display could be opened: start the game from a desktop");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  Vec2 size(application.width, application.height);
  if (application.interactive) size = FitToDesktop(size);
  m_window = SDL_CreateWindow(application.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(size.x), static_cast<int>(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) Fail("The window could not be opened");
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) Fail("OpenGL ES 3 is not available");
  if (application.interactive) {
    SDL_GL_SetSwapInterval(1);
    FollowSize();
  }
  m_lastTick = SDL_GetPerformanceCounter();
}

void Window::FollowSize() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(m_window, &width, &height);
  Screen::Inst().Resize(width, height);
  Canvas::Fit(Scene::Inst().Root());
}

void Window::Present() {
  SDL_GL_SwapWindow(m_window);

  // Not every driver waits for the display. Sleeping a little short of its period costs one that does nothing.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
  const double period = 1. / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
  SDL_Delay(static_cast<Uint32>(std::max(period - SecondsSince(m_lastTick), 0.) * 1000));
}

double Window::TakeElapsed() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  return static_cast<double>(now - std::exchange(m_lastTick, now)) / SDL_GetPerformanceFrequency();
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps a few tables for good. Unloading it would drop the only pointers to them, and the leak checker
// would blame the program, so sanitized builds never unload a library.
extern "C" int dlclose(void*) { return 0; }
// Nor does the desktop bus, which SDL connects to, free all that it has.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
// GCC 12's runtime guesses the size of a loaded library's thread-local block, and a wrong guess crashes the leak check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
