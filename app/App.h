#pragma once

#include "app/Options.h"
#include "engine/core/Runtime.h"

namespace app {

/// The whole app, wired and started: what `twoturn` plays, `twoturn-drive` drives and the tests tap on.
class App {
 public:
  /// `beforeStart` runs once the runtime and the stand-ins exist, before anything is in the scene.
  explicit App(const Options& options, const std::function<void()>& beforeStart = {});

 private:
  engine::Runtime m_runtime;
};

}  // namespace app
