#pragma once

#include "engine/scene/Lens.h"

namespace engine {

/// Draws the nodes below its own through its lens.
class Camera : public Lens {
 public:
  void Bind(Fields& fields) override;

  /// Cameras are drawn lowest first; those of one depth mix their graphics by sorting order.
  int depth = 0;

 private:
  void FileUnder(NodeParts& parts) override;
};

}  // namespace engine
