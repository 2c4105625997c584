// Needs a display, so it is a program of its own that CTest runs under Xvfb.

#include <csignal>
#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

// The commands follow the search in one xdotool call, so they act on the window it finds, and a
// non-zero exit status fails the test.
void Xdotool(std::string_view commands) {
  EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Two Turns$' {}", commands).c_str()), 0);
}

/// Types into the field, clicks the button, hides the window, shows it again, and then asks the process to end.
class Visitor : public Component {
 public:
  std::vector<std::string> seen;

  void OnTyped(const std::string& text) {
    if (text.size() < 5) return;
    // The pointer still stands at 150,100 from FillIn(), in the field's upper half of the window.
    // 300 further down is 150,400, below the middle at 267 and so on the button.
    EXPECT_EQ(std::system("xdotool mousemove_relative 0 300 click 1"), 0);
  }
  void OnClick() {
    seen.emplace_back("click");
    Xdotool("windowunmap --sync");
  }

 private:
  void OnStart() override {
    // If a step never takes effect, this ends the run, and the test fails on its expectations
    // instead of hanging.
    After(RealSeconds(60), [] { Runtime::Inst().Quit(); });
    StartRoutine(FillIn());
  }
  static Routine FillIn() {
    Xdotool("windowfocus --sync mousemove --window %1 150 100");
    EXPECT_EQ(std::system("xdotool click 1"), 0);
    while (!Input::Inst().Focus()) co_await NextFrame();
    co_await NextFrame();
    EXPECT_EQ(std::system("xdotool type a@b.c"), 0);
  }
  void OnApplicationPause(bool paused) override {
    // A pause or resume before the click is no part of the visit. Without this check, an early
    // resume would raise the signal too soon.
    if (seen.empty()) return;
    seen.emplace_back(paused ? "pause" : "resume");
    paused ? Xdotool("windowmap --sync") : void(std::raise(SIGTERM));
  }
  void OnApplicationQuit() override { seen.emplace_back("quit"); }
};

using RealWindow = EngineTest;

TEST_F(RealWindow, TakesClicksAndKeysPausesWhileHiddenAndQuitsOnASignal) {
  application.interactive = true;
  application.width = 300;
  application.height = 534;
  Restart();
  Node& view = Build(R"(
    <Node name="view" anchor="fill">
      <InputField name="field" anchor="0,0.5,1,1"><Text name="label" anchor="fill"/></InputField>
      <Button name="button" anchor="0,0,1,0.5"/>
    </Node>)");
  Visitor& visitor = view.Add<Visitor>();
  view.At<Button>("button").onClick.Add(visitor.WhileAlive(&Visitor::OnClick));
  InputField& field = view.At<InputField>("field");
  field.onValueChanged.Add(visitor.WhileAlive(&Visitor::OnTyped));

  runtime->Run();
  EXPECT_EQ(field.GetText(), "a@b.c");
  EXPECT_THAT(visitor.seen, testing::ElementsAre("click", "pause", "resume", "quit"));
}

}  // namespace
}  // namespace test
