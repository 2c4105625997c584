#pragma once

#include <compare>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class Node;

/// What lies over what. Drawing and hit testing both ask here, so they cannot disagree.
class DrawOrder {
 public:
  struct Layer {
    int depth = 0, order = 0;
    friend auto operator<=>(const Layer&, const Layer&) = default;
  };
  /// What a node takes from those above it.
  struct Context {
    Affine worldToScreen;
    Rect clip;
    Layer layer;
    float alpha = 1;
    bool hasCamera = false, grey = false, touchable = true;
  };
  struct Item {
    Graphic* graphic;
    Context context;
  };

  /// The visible graphics, lowest first.
  static void Collect(std::vector<Item>& items);
  [[nodiscard]] static Node* HitTest(Vec2 point);

 private:
  template <class Visit>
  static void Walk(Node& node, Context context, Visit& visit);
};

}  // namespace engine
