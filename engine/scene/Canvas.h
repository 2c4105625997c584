#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives what is below it a sorting order. An outermost canvas also sizes its node to its camera's view: at least
/// 750 x 1334 canvas units, and more along the side where the screen has room.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{750, 1334};

  [[nodiscard]] static float PixelsPerUnit();

  void Bind(Fields& fields) override;
  /// Makes the canvases from `node` down follow their camera and the screen; the engine calls it when either changes.
  static void Fit(Node& node);

  int order = 0;

 private:
  void FileUnder(NodeParts& parts) override;
};

/// Fades, greys or mutes everything on and below its node.
class CanvasGroup : public Component {
 public:
  void Bind(Fields& fields) override;

  float alpha = 1;
  bool grey = false;
  /// With false, touches pass through.
  bool touchable = true;

 private:
  void FileUnder(NodeParts& parts) override;
};

}  // namespace engine
