#pragma once

#include "engine/render/Camera.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

class HomeView;
class MainView;
class SDKView;

/// The screens of the game's scene that code needs to reach.
class GameRoot : public engine::Component {
 public:
  [[nodiscard]] static engine::Ref<GameRoot>& Ins() { return engine::Instance<GameRoot>(); }

  void Bind(engine::Fields& fields) override;
  void OnCreate() override { Ins() = this; }

  engine::Ref<engine::Camera> BGUICamera;
  engine::Ref<HXGame::MainView> MainView;
  engine::Ref<HXGame::HomeView> HomeView;
  engine::Ref<HXGame::SDKView> SDKView;
};

}  // namespace HXGame
