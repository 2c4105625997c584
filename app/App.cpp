#include "app/App.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "platform/standin/StandIns.h"

namespace app {

App::App(const Options& options, const std::function<void()>& beforeStart) : m_runtime(options.application) {
  platform::InstallStandIns();
  if (beforeStart) beforeStart();
  engine::Node& camera = engine::Node::Create("UICamera");
  camera.Add<engine::Camera>();
  engine::Resources::Instantiate("Kit/Showcase", &camera);
}

}  // namespace app
