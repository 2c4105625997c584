/*
 * Drains the pending SDL events once per pass of Runtime::Run and turns them into touches, keys,
 * text and scrolls for Input, or into pause, resume and quit calls on the Runtime. The left mouse
 * button is fed as one more touch, so mouse and fingers share a path and a coordinate space. After
 * the queue is empty, text input is switched on or off to match the focus that those events left
 * behind.
 */
#include "engine/runtime/WindowEvents.h"

#include <SDL.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// The touch id of the mouse. Press, move and release must share it to count as one touch.
constexpr long long kMouse = -1;

/// From fractions of the window, counted from its top left corner.
Vec2 ToScreenPoint(float x, float y) {
  // SDL counts y downwards and the screen upwards, hence the flip. In a 1000 x 2000 window whose
  // viewport starts at (0, 100), the fractions (0.5, 0.25) become (500, 1500) and then (500,
  // 1400).
  const Screen& screen = Screen::Inst();
  return Vec2(x, 1 - y) * screen.WindowSize() - screen.Viewport().min;
}

Vec2 MousePoint(SDL_Window* window, int x, int y) {
  // Ones keep the divisions below defined should SDL leave the sizes unfilled.
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  // Half a unit aims at the middle of the pixel: x = 0 in a width of 100 gives 0.005, not the very
  // edge.
  return ToScreenPoint((x + .5f) / width, (y + .5f) / height);
}

void HandleKey(const SDL_Event& event) {
  Input& input = Input::Inst();
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE: return input.FeedKey(Key::Backspace);
    case SDLK_DELETE: return input.FeedKey(Key::Delete);
    case SDLK_LEFT: return input.FeedKey(Key::Left);
    case SDLK_RIGHT: return input.FeedKey(Key::Right);
    case SDLK_UP: return input.FeedKey(Key::Up);
    case SDLK_DOWN: return input.FeedKey(Key::Down);
    case SDLK_HOME: return input.FeedKey(Key::Home);
    case SDLK_END: return input.FeedKey(Key::End);
    case SDLK_KP_ENTER:
    case SDLK_RETURN: return input.FeedKey(Key::Enter);
    case SDLK_v:
      // A plain v falls through here without effect, as its letter arrives as SDL_TEXTINPUT.
      if (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) {
        // SDL allocates the clipboard text for the caller, who must give it back through SDL_free.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) input.FeedText(pasted.get());
      }
      return;
    default: return;
  }
}

void Handle(Window& window, const SDL_Event& event) {
  Input& input = Input::Inst();
  Runtime& runtime = Runtime::Inst();
  // The time spent paused is taken and skipped first, or the next step would get it as one huge
  // frame. A window event while running must not skip anything, hence the check.
  const auto resume = [&] {
    if (runtime.IsPaused()) Clock::Inst().Skip(window.TakeElapsed());
    runtime.SetPaused(false);
  };
  const auto finger = [&](TouchPhase phase) {
    input.FeedTouch(event.tfinger.fingerId, phase, ToScreenPoint(event.tfinger.x, event.tfinger.y));
  };
  const auto button = [&](TouchPhase phase) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    input.FeedTouch(kMouse, phase, MousePoint(window.Native(), event.button.x, event.button.y));
  };

  switch (event.type) {
    case SDL_QUIT: return runtime.Quit();
    case SDL_APP_WILLENTERBACKGROUND: return runtime.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return resume();
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return window.FollowSize();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return resume();
        default: return;
      }
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    // Moves are fed whether or not a button is held.
    case SDL_MOUSEMOTION:
      return input.FeedTouch(kMouse, TouchPhase::Moved, MousePoint(window.Native(), event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.FeedScroll(MousePoint(window.Native(), event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT: return input.FeedText(event.text.text);
    case SDL_KEYDOWN: return HandleKey(event);
    default: return;
  }
}

}  // namespace

void PumpEvents(Window& window, bool idle) {
  // Not for ever: a signal asks to quit without waking every kind of display.
  constexpr int kLongestSleepMs = 500;
  // With a null event SDL only waits and leaves the event queued, so the loop below still handles
  // it.
  if (idle) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(window, event);

  // A phone shows its keyboard for as long as text input is on.
  const bool typing = Input::Inst().Focus() != nullptr;
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine
