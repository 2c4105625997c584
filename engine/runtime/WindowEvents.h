#pragma once

namespace engine {

class Window;

/// Hands the window's pending events to the input and the runtime. With `idle` it first sleeps until one comes.
void PumpEvents(Window& window, bool idle);

}  // namespace engine
