#pragma once

#include <functional>

namespace engine {

/// As a single of the runtime, it is handed each frame that the driver is about to run, and must run it.
struct FrameProbe {
  std::function<void(const std::function<void()>& step)> around;
};

}  // namespace engine
