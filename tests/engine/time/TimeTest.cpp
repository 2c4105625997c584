/*
 * Drives routines, tweens and animation states through test seconds and checks where they stand.
 * Wait runs frames, Background lets real time pass without them, and a timeScale of 0 stops the
 * game clock while the real one goes on. Most tests share the fixture's node and host: routines
 * hang on the host component, tweens on the node they move.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/time/Clock.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using testing::ElementsAre;

Routine Tick(int* ticks, Wait wait) {
  for (;;) {
    co_await wait;
    ++*ticks;
  }
}

Routine Twice(int* ticks) {
  for (int i = 0; i < 2; ++i) {
    // The inner routine is moved into co_await, and the outer one resumes when it ends: (0 + 1 +
    // 1) * 10 gives 20.
    Routine step = Delayed(Seconds(1), [ticks] { ++*ticks; });
    co_await std::move(step);
  }
  *ticks *= 10;
}

class Time : public EngineTest {
 protected:
  Node& node = Node::Create("node");
  Component& host = node.Add<Component>();
};

TEST_F(Time, RoutinesFollowTheirOwnClock) {
  int game = 0, real = 0, nested = 0;
  host.StartRoutine(Tick(&game, Seconds(1)));
  host.StartRoutine(Tick(&real, RealSeconds(1)));
  host.StartRoutine(Twice(&nested));
  Wait(3);
  EXPECT_THAT(std::vector({game, real, nested}), ElementsAre(3, 3, 20));

  const auto wall = Clock::Inst().UtcNowMs();
  Background(100);
  Clock::Inst().timeScale = 0;
  Wait(1.5);
  // The real wait that ran out in the background ends once, not a hundred times, and one more fits
  // into the 1.5 s: 3 + 1 + 1 = 5.
  EXPECT_THAT(std::vector({game, real}), ElementsAre(3, 5));
  EXPECT_EQ(Clock::Inst().UtcNowMs() - wall, 101'500);
}

TEST_F(Time, RoutinesEndWithTheirHostButTweensOnlyWithTheirTarget) {
  int ticks = 0;
  host.StartRoutine(Tick(&ticks, Seconds(1)));
  const Tween move = Tween::LocalMoveX(node, 100, 4).SetEase(Ease::Linear).OnComplete([&] { ++ticks; });
  AfterRealTime(3, host.WhileAlive([&] { ++ticks; }));
  // Switching the node off ends the routine for good, while the tween runs on and is half way
  // after 2 of its 4 seconds.
  node.SetActive(false);
  Wait(1);
  node.SetActive(true);
  Wait(1);
  EXPECT_NEAR(node.LocalPosition().x, 50, .01);

  host.After(NextFrame(), [&] { node.Destroy(); });
  // Due in the same frame as the destruction but behind it, so it must find its host gone.
  host.After(NextFrame(), [&] { ++ticks; });
  Wait(5);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Time, ATweenWaitsLoopsRewindsAndIsKilledById) {
  int completions = 0;
  const Tween tween = Tween::LocalMoveX(node, 10, 1).SetDelay(1).SetLoops(2, Loop::Yoyo).SetAutoKill(false);
  tween.SetId("x").OnComplete([&] { ++completions; });
  // Set after the tween was made, yet the tween starts from here, as it reads its start when it
  // begins to move. Half a second of the default ease then gives 2 + .75 * 8 = 8.
  node.SetLocalPosition({2, 0});

  std::vector<float> seen;
  for (int i = 0; i < 7; ++i) {
    Wait(.5);
    seen.push_back(node.LocalPosition().x);
  }
  EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(.01f), {2, 2, 8, 10, 8, 2, 2}));
  EXPECT_EQ(completions, 1);

  tween.Restart();
  Wait(1.5);
  tween.Rewind();
  Wait(5);
  EXPECT_EQ(node.LocalPosition().x, 2);

  // The delay counts anew, so 1.5 s lead to x = 8 again. The kill leaves the node there and
  // doesn't count as a completion.
  tween.Play();
  Wait(1.5);
  Tween::KillAll("x");
  Wait(5);
  EXPECT_NEAR(node.LocalPosition().x, 8, .01);
  EXPECT_EQ(completions, 1);
}

TEST_F(Time, ASequencePlaysItsStepsInTurnOnEveryLoop) {
  std::vector<Vec3> seen;
  const auto look = [&] { seen.emplace_back(node.LocalPosition(), node.Scale().x); };
  Tween::Sequence(node)
      .AppendCallback(look)
      .Append(Tween::LocalMoveX(node, 4, 1))
      .Join(Tween::Scale(node, 2, .5f))
      .AppendCallback(look)
      .AppendInterval(1)
      .Append(Tween::LocalMove(node, {0, 6}, 1))
      .SetLoops(2)
      .OnComplete(look);
  Wait(6);
  // The second loop begins from the first values again, scale included. The callback after Join
  // waits for the longer of the two tweens.
  const Vec3 start(0, 0, 1), middle(4, 0, 2), end(0, 6, 2);
  EXPECT_THAT(seen, ElementsAre(start, middle, start, middle, end));
}

TEST_F(Time, PathsPassTheirWaypointsAndShakesEndAtRest) {
  // A Bezier path takes its points in threes: a waypoint, then the two control points of the curve
  // that leads to it.
  const std::pair<PathType, std::vector<Vec2>> cases[] = {
      {PathType::Linear, {{10, 10}, {20, 0}}},
      {PathType::CatmullRom, {{10, 10}, {20, 0}}},
      {PathType::CubicBezier, {{10, 10}, {0, 5}, {5, 10}, {20, 0}, {15, 10}, {20, 5}}},
  };
  for (const auto& [type, points] : cases) {
    node.SetPosition({0, 0});
    Tween::Path(node, points, 2, type).SetEase(Ease::Linear);
    // Both halves of the path are equally long, so half the time ends at the first waypoint.
    Wait(1);
    EXPECT_LT(Length(node.Position() - Vec2(10, 10)), .01);
    Wait(1);
    EXPECT_EQ(node.Position(), Vec2(20, 0));
  }

  Tween::ShakePosition(node, 1, Vec2(5));
  Wait(.1);
  EXPECT_GT(Length(node.Position() - Vec2(20, 0)), 4);
  Wait(1);
  EXPECT_EQ(node.Position(), Vec2(20, 0));
}

TEST(Eases, MatchTheirFormulas) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, .5f, .75f},   {Ease::InCubic, .5f, .125f},      {Ease::InOutQuad, .75f, .875f},
      {Ease::InExpo, .5f, .03125f}, {Ease::OutCirc, .5f, .8660f},     {Ease::OutBack, .5f, 1.0877f},
      {Ease::InOutSine, .5f, .5f},  {Ease::OutBounce, .5f, .765625f}, {Ease::OutQuint, .5f, .96875f},
  };
  // A value may pass 1 on the way: OutBack at .5 is 1 - 2.70158 / 8 + 1.70158 / 4 = 1.0877.
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST_F(Time, AnAnimationStateRunsToItsEnd) {
  Node& effect = Build(R"(
    <Animator name="effect">
      <state id="Pop"><track node="ring" property="scale" keys="0,1 1,3" ease="Linear"/></state>
      <Node name="ring"/>
    </Animator>)");
  Animator& animator = effect.Require<Animator>();
  animator.Play("Pop");
  Wait(.5);
  // Half way between the keys 1 and 3.
  EXPECT_NEAR(effect.At("ring").Scale().x, 2, 1e-3);
  EXPECT_LT(animator.NormalizedTime(), 1);
  Wait(.5);
  EXPECT_GE(animator.NormalizedTime(), 1);
}

}  // namespace
}  // namespace test
