/*
 * Tells whether a world point lies in the node's rectangle, by taking it into the node's own
 * space.
 */
#include "engine/input/BoxArea.h"

#include "engine/scene/Node.h"

namespace engine {

bool BoxArea::Contains(Vec2 worldPoint) const {
  const Node& node = GetNode();
  return IsActiveAndEnabled() && node.WorldRect().Contains(worldPoint) &&
         node.LocalRect().Contains(node.ToWorld().Inverse()(worldPoint));
}

}  // namespace engine
