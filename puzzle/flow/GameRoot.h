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
class GameRoot : public Component {
 public:
  [[nodiscard]] static Ref<GameRoot>& Ins() { return Instance<GameRoot>(); }

  void Bind(Fields& fields) override;
  void OnCreate() override { Ins() = this; }

  /// The root of the board.
  Ref<Node> Parent;
  /// The board's frames, one for each size.
  std::vector<Ref<Node>> BoardList;
  Ref<Camera> MainCamera, BGUICamera;
  MaterialPtr LineSucMat, LineErrMat;
  Ref<HXGame::MainView> MainView;
  Ref<HXGame::HomeView> HomeView;
  Ref<HXGame::SDKView> SDKView;
  Ref<HXGame::BoomGuide> BoomGuide;
};

}  // namespace HXGame
