#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

class BoomGuide;
class HomeView;
class MainView;
class SDKView;

/// The objects of the game's scene that code needs to reach.
class GameRoot : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<GameRoot>& Ins() { return engine::Instance<GameRoot>(); }

  void Bind(engine::Fields& fields) override;
  void OnCreate() override { Ins() = this; }

  /// The root of the board.
  engine::Ref<engine::Node> Parent;
  /// The board's frames, one for each size.
  std::vector<engine::Ref<engine::Node>> BoardList;
  engine::Ref<engine::Camera> MainCamera, BGUICamera;
  engine::MaterialPtr LineSucMat, LineErrMat;
  engine::Ref<HXGame::MainView> MainView;
  engine::Ref<HXGame::HomeView> HomeView;
  engine::Ref<HXGame::SDKView> SDKView;
  engine::Ref<HXGame::BoomGuide> BoomGuide;
};

}  // namespace HXGame
