#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Its node's rectangle as a hit area in the world. Switched off or inactive, it contains no point.
class BoxArea : public Component {
 public:
  [[nodiscard]] bool Contains(Vec2 worldPoint) const;
};

}  // namespace engine
