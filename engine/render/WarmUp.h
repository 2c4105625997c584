#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine {

/// A driver compiles a shader for each combination of state when it is first drawn with, which takes longer than a
/// frame. So the first frames, those of the loading screen, each draw one combination unseen, and no window has to.
///
/// A material's program is let go as soon as it has been compiled, since a driver with a cache of its own links it
/// again in a millisecond or two. One is linked again to find out; where that is slow, they are all compiled again
/// and kept.
class WarmUp {
 public:
  /// Lists the plain combinations and every material among the resources.
  WarmUp();

  /// Draws the next one, if any is left. What it leaves in the window must be painted over.
  void Step();

 private:
  struct Trial {
    DrawState state;
    MaterialPtr material;
    /// Untinted pictures have a program of their own.
    std::array<std::uint8_t, 4> color{};
    /// Times linking again what an earlier trial compiled.
    bool probe = false;
    /// Into a picture, such as the one that stands under a window's dim, whose format is not the window's.
    bool intoPicture = false;
  };

  static void Draw(Trial& trial);

  std::vector<Trial> m_trials;
  std::size_t m_next = 0;
};

}  // namespace engine
