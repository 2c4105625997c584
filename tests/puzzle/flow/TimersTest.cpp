/*
 * Checks the repeating Timer and the two countdown components built on screen nodes: when they
 * call their action, how often, and what a pause or stop leaves behind.
 */
#include "engine/ui/Image.h"
#include "puzzle/Puzzle.h"
#include "puzzle/flow/CountdownTools.h"
#include "puzzle/flow/NumCountDownTools.h"
#include "puzzle/flow/Timer.h"
#include "tests/support/EngineTest.h"

namespace HXGame {
namespace {

using namespace engine;

class GameTimers : public test::EngineTest {
 protected:
  // Build finds components by their tag names, so they must be registered first.
  GameTimers() { RegisterPuzzleComponents(); }

  int calls = 0;
  Action count = [this] { ++calls; };
};

TEST_F(GameTimers, ATimerRunsOnceAFrameAtMostAndStopsAfterItsRepeats) {
  Timer timer(1, 3, count, false);
  timer.Start();
  // Time left over carries on: 2.5 s gives one call and leaves 1.5, the empty frame calls again
  // and leaves .5, and two quarters bring the third. The timer still counts as running then; the
  // next due moment ends it without a call.
  for (const auto& [frame, callsSoFar] : {std::pair{2.5f, 1}, {0, 2}, {.25f, 2}, {.25f, 3}, {1, 3}}) {
    EXPECT_TRUE(timer.IsRuning());
    timer.Run(frame, 0);
    EXPECT_EQ(calls, callsSoFar);
  }
  EXPECT_FALSE(timer.IsRuning());
}

TEST_F(GameTimers, ATimerMayBeDroppedByItsOwnAction) {
  // The action destroys the timer that is running it. The one started after it must still get both
  // of its ticks.
  std::unique_ptr<Timer> dropped = std::make_unique<Timer>(
      1, -1, [&] { dropped.reset(); }, true);
  Timer next(1, -1, count, true);
  dropped->Start();
  next.Start();
  Wait(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(GameTimers, ACountdownPausesAndCallsOnceAtZero) {
  auto& clock = Build(R"(<Text name="clock"><CountdownTools m_Count="."/></Text>)").Require<CountdownTools>();
  clock.PlayCount(62, count);
  Wait(1.5);
  clock.Pause = true;
  Wait(5);
  EXPECT_EQ(TextOf("clock"), "01:01");
  clock.Pause = false;
  Wait(61);
  clock.Pause = true;
  Wait(5);
  EXPECT_EQ(TextOf("clock"), "00:00");
  EXPECT_EQ(calls, 1);

  clock.Pause = false;
  // A countdown from zero makes no call, and Close drops one that is under way together with its
  // action.
  clock.PlayCount(0, count);
  Wait(2);
  clock.PlayCount(2, count);
  clock.Close();
  Wait(4);
  EXPECT_EQ(calls, 1);
}

TEST_F(GameTimers, AStoppedRingEmptiesButItsNumberStays) {
  Node& node = Build(R"(<Node name="ring"><NumCountDownTools m_Num="4"/>
                          <Image name="m_CountDownImage"/><Text name="m_CountDownText"/></Node>)");
  auto& ring = node.Require<NumCountDownTools>();
  ring.StartCountDown(count);
  Wait(1.5);
  ring.StopTime();
  Wait(5);
  EXPECT_EQ(TextOf("m_CountDownText"), "3");
  EXPECT_EQ(node.At<Image>("m_CountDownImage").GetFill(), 0);

  // Starts again from the full 4 seconds, not from the 3 where it was stopped.
  ring.StartCountDown(count);
  Wait(3.9);
  EXPECT_EQ(calls, 0);
  Wait(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace HXGame
