#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

class BoomGuide;

/// The objects of the board's part of the scene that code needs to reach.
class BoardRoot : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<BoardRoot>& Ins() { return engine::Instance<BoardRoot>(); }

  void Bind(engine::Fields& fields) override;
  void OnCreate() override { Ins() = this; }

  /// The root of the board.
  engine::Ref<engine::Node> Parent;
  /// The board's frames, one for each size.
  std::vector<engine::Ref<engine::Node>> BoardList;
  engine::Ref<engine::Camera> MainCamera;
  engine::MaterialPtr LineSucMat, LineErrMat;
  engine::Ref<HXGame::BoomGuide> BoomGuide;
};

}  // namespace HXGame
