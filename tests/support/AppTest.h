#pragma once

#include "app/App.h"
#include "tests/support/EngineTest.h"

namespace test {

/// The whole app under the driver. Set `options` and `application`, and put files in the data folder, before `Launch`.
class AppTest : public RuntimeTest {
 protected:
  /// Starts the app. One that is running quits first; the next has its data folder and goes on from its wall clock,
  /// `secondsLater`.
  void Launch(double secondsLater = 0);
  /// Ends the app as a user would.
  void Quit();
  /// Runs in each launch, before anything is in the scene.
  virtual void BeforeStart(app::App&) {}

  /// Its `application` is replaced by the fixture's.
  app::Options options;
  std::unique_ptr<app::App> app;
};

}  // namespace test
