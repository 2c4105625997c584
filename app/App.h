#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/runtime/Runtime.h"

namespace sandbox {
class Sandbox;
}

namespace app {

/// The whole app, wired and started: what `twoturn` plays, `twoturn-drive` drives and the tests tap on.
class App {
 public:
  /// `beforeStart` runs once the runtime, the phone's stand-ins and the sandbox exist, and before anything is in the
  /// scene. Throws, saying what is wrong, for bad settings or a bad scenario.
  explicit App(const Options& options, const std::function<void(App&)>& beforeStart = {});
  ~App();

  /// Null when the settings name a server.
  [[nodiscard]] sandbox::Sandbox* GetSandbox() const { return m_sandbox.get(); }

 private:
  engine::Runtime m_runtime;
  /// After the runtime, so that it stops first: its threads read the runtime's clock.
  std::unique_ptr<sandbox::Sandbox> m_sandbox;
};

}  // namespace app
