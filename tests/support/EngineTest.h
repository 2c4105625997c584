#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/drive/Driver.h"
#include "engine/runtime/Runtime.h"

namespace test {

using namespace engine;

/// A data folder of its own for each test, and a watch on the log: an exception in a frame, or a fault in a template
/// or a resource, fails the test.
class RuntimeTest : public testing::Test, public Driver {
 protected:
  RuntimeTest();
  ~RuntimeTest() override;

  /// Call it whenever a new runtime has been made. With TWOTURN_LOG set, the whole log is shown.
  void WatchLog();
  /// How many lines so far contain `text`.
  [[nodiscard]] int Logged(std::string_view text) const;
  /// Faults whose message contains `text` are what this test is about.
  void ExpectFault(std::string text) { m_expectedFaults.push_back(std::move(text)); }

  /// What the next runtime is made from: a fixed seed, and Monday 2026-03-02 12:00 UTC.
  Application application;
  std::vector<std::string> log;

 private:
  std::vector<std::string> m_expectedFaults;
};

/// A running engine with an empty scene.
class EngineTest : public RuntimeTest {
 protected:
  EngineTest() { Restart(); }

  /// Ends the run and begins another on the same data folder.
  void Restart();
  /// A full-screen canvas under a UI camera, made on first use.
  Node& Ui();
  /// Instantiates a template given as text, on that canvas.
  Node& Build(std::string_view xml);

  std::unique_ptr<Runtime> runtime;
};

}  // namespace test
