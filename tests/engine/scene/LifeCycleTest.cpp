/*
 * Runs small node trees through frames, background time, destruction and restarts, and checks
 * which hooks their components hear and in what order. Each Probe writes its node's name and the
 * hook into one shared journal. Heard() takes the journal and leaves it empty, so an expectation
 * covers only what came since the last call. The fixture registers Probe in its constructor,
 * before a tree names it as an element.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal : std::vector<std::string> {};

class Probe : public Component {
 public:
  void Count() { ++calls; }

  int calls = 0;
  Action onUpdate;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Update() override {
    Note("update");
    onUpdate();
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  void Note(const std::string& hook) const { Single<Journal>().push_back(GetNode().Name() + " " + hook); }
};

class LifeCycle : public EngineTest {
 protected:
  LifeCycle() { ComponentRegistry::Register<Probe>(); }

  static std::vector<std::string> Heard() { return std::exchange(Single<Journal>(), {}); }
};

TEST_F(LifeCycle, HooksComeInOrderAndOnlyWhileActive) {
  Node& root = Build(R"(<Probe name="a"><Probe name="b"/><Probe name="c" active="false"/></Probe>)");
  // Here a child is created and enabled before its parent, and "c", which starts inactive, does
  // not even hear create.
  EXPECT_THAT(Heard(), ElementsAre("b create", "a create", "b enable", "a enable"));

  Wait(kFrameSeconds);
  // The first frame brings a resume, parent first, while start, update and late go child first.
  EXPECT_THAT(Heard(),
              ElementsAre("a resume", "b resume", "b start", "a start", "b update", "a update", "b late", "a late"));

  root.At("b").SetActive(false);
  // "b" is inactive by now, so only "a" hears the pause and resume, and "a" is not started a
  // second time.
  Background(5);
  Wait(kFrameSeconds);
  EXPECT_THAT(Heard(), ElementsAre("b disable", "a pause", "a resume", "a update", "a late"));

  runtime->Quit();
  root.Destroy();
  // "b" was disabled earlier, so it goes from there straight to destroy. "c" was never created, so
  // it hears no destroy either.
  EXPECT_THAT(Heard(), ElementsAre("a quit", "a disable", "a destroy", "b destroy"));
}

TEST_F(LifeCycle, WhatIsDestroyedDuringACallbackHearsNothingMore) {
  Node& root = Build(R"(<Node name="root"><Probe name="a"/><Probe name="b"/></Node>)");
  const Ref<Probe> a = root.At<Probe>("a"), b = root.At<Probe>("b");
  Signal<> signal;
  signal.Add(b->WhileAlive([&] { ADD_FAILURE() << "called after its owner's end"; }));
  a->onUpdate = [&] {
    root.Destroy();
    // A second Destroy() in the same callback must change nothing. The signal then fires while "a"
    // is still in its update, when the handler tied to "b" must already be silent.
    root.Destroy();
    signal();
  };

  Wait(kFrameSeconds);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("b update")));
  EXPECT_FALSE(a);
  // A Ref to something destroyed tests as false, and using it throws rather than reaching a dead
  // object.
  EXPECT_THROW(b->Count(), std::logic_error);
  Wait(kFrameSeconds);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(LifeCycle, AButtonMayDestroyItselfAndAFaultEndsOnlyItsOwnCall) {
  Node& button = Build(R"(<Button name="b" size="100"><PressScale/></Button>)");
  button.Require<Button>().onClick.Add([&] { button.Destroy(); });
  Build(R"(<Probe name="faulty"/>)").Require<Probe>().onUpdate = [] { throw std::runtime_error("boom"); };
  Build(R"(<Probe name="next"/>)");
  ExpectFault("boom");

  Tap("b");
  EXPECT_FALSE(Sees("b"));
  // The tap spans two frames: "faulty" throws in both, and "next" still gets its update in both.
  EXPECT_EQ(Logged("boom"), 2);
  EXPECT_THAT(Heard(), testing::Contains("next update").Times(2));
}

TEST_F(LifeCycle, ASignalRemovesAMemberFunctionByIdentity) {
  Probe& first = Node::Create("first").Add<Probe>();
  Probe& second = Node::Create("second").Add<Probe>();
  Signal<int> signal;
  signal.Add(first.WhileAlive(&Probe::Count));
  signal.Add(second.WhileAlive(&Probe::Count));
  // This wrapper is made afresh, so it has to match the added one by object and member function
  // together. Matching by function alone could take the handler of "second" as well.
  signal.Remove(first.WhileAlive(&Probe::Count));
  signal(7);
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(LifeCycle, ARestartKeepsOnlyWhatWasStored) {
  const Ref<Node> old = Build(R"(<Probe name="old"/>)");
  Preferences::Inst().SetInt("runs", 1);
  // Time passes and a picture is drawn first, so that the clock and the drawing have old state to
  // lose in the restart.
  Wait(1);
  Capture();

  Restart();
  EXPECT_FALSE(old);
  // The journal held the hooks of "old" until now, so its being empty shows that it was replaced
  // too.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Clock::Inst().Time(), 0);
  EXPECT_EQ(Preferences::Inst().GetInt("runs"), 1);
  Build(R"(<Image name="new" sprite="Kit/White" color="#ff0000" anchor="fill"/>)");
  EXPECT_EQ(Capture().At(10, 10), Color::Rgb(0xff0000));
}

}  // namespace
}  // namespace test
