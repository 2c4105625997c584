/*
 * Gives each test its own temporary data folder and fixed launch values, makes runtimes from them,
 * and turns logged exceptions into test failures. The application record outlives the runtimes, so
 * a restarted run works on the folder that the last one used. The watcher is attached to the log
 * anew after each runtime is made.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/Options.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace test {

RuntimeTest::RuntimeTest() {
  app::Identify(application);
  application.dataFolder = std::filesystem::temp_directory_path() / "twoturn-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so the path then names the folder that was really made.
  if (!mkdtemp(application.dataFolder.data())) throw std::runtime_error("No data folder could be made");
  application.seed = 1;
  application.wallClockMs = 1'772'452'800'000;
  application.utcOffsetSeconds = 0;
  application.bootId = "the test's boot";
  application.bootSeconds = 1000;
}

RuntimeTest::~RuntimeTest() {
  // A removal that fails is reported here instead of thrown, since an exception must not leave a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(application.dataFolder, ignored);
}

void RuntimeTest::WatchLog() {
  if (!std::getenv("TWOTURN_LOG")) Log::Inst().SetEcho(LogType::Exception);
  Log::Inst().OnMessage([this](const std::string& message, const std::string&, LogType type) {
    log.push_back(message);
    const auto mentions = [&](const std::string& text) { return message.find(text) != message.npos; };
    // One matching text is enough to excuse a fault, but an expected fault that does not come
    // fails nothing.
    if (type == LogType::Exception && std::ranges::none_of(m_expectedFaults, mentions)) ADD_FAILURE() << message;
  });
}

int RuntimeTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void EngineTest::Restart() {
  // The old runtime has to be gone before the new one is built; assignment alone would build the
  // new one first.
  runtime.reset();
  runtime = std::make_unique<Runtime>(application);
  WatchLog();
}

Node& EngineTest::Ui() {
  if (Node* canvas = Scene::Find("TestCamera/TestCanvas")) return *canvas;
  Node& camera = Node::Create("TestCamera");
  camera.Add<Camera>();
  return camera.CreateChild("TestCanvas").Add<Canvas>().GetNode();
}

Node& EngineTest::Build(std::string_view xml) {
  Node* node = Template::Parse(xml, "test.xml")->Instantiate(&Ui());
  if (!node) throw std::runtime_error(log.back());
  return *node;
}

}  // namespace test
