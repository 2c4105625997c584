#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// Turns its node by a degree in every frame.
class RotateTools : public engine::Component {
 public:
  void Update() override { GetNode().SetRotation(GetNode().Rotation() + 1); }
};

}  // namespace HXGame
