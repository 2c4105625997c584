#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine {

/// A driver compiles a shader for each combination of state when it is first drawn with, which takes longer than a
/// frame. So the first frames, those of the loading screen, each draw one combination unseen, and no window has to.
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
  };

  std::vector<Trial> m_trials;
};

}  // namespace engine
