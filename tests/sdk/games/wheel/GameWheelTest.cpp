/*
 * Checks that the wheel turns to the slice the server granted, by its rules, by the label under
 * the pointer and by the captured picture. The helpers write the JSON of coins, slices and rounds;
 * Open answers the begin request with it and Grant the end request, so the demo must be launched
 * before either is used. The remaining tests cover odd rounds, the lock during the award sound,
 * draw calls, legibility and a day without spins left.
 */
#include <cmath>

#include <fmt/ranges.h>

#include "engine/ui/Image.h"
#include "sdk/games/wheel/GameWheelItem.h"
#include "sdk/games/wheel/WheelRules.h"
#include "tests/sdk/games/shared/SpinTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::string Coins(std::string_view id, int amount) {
  return fmt::format(R"({{"id": "{}", "currency": "GOLD", "total": "{}"}})", id, amount);
}

/// The member of a round that describes a wheel of these slices.
std::string Wheel(std::string_view slices) {
  // The leading comma is needed because the text is spliced in after other members, both in Open
  // and in Grant.
  return fmt::format(R"(, "extensions": {{"roulette": {{"rewards": [{}]}}}})", slices);
}

class GameWheelTest : public SpinTest {
 protected:
  void Open(std::string_view round) {
    Answer(kBegin, fmt::format(R"({{"adv": {{"total": 9 {}}}}})", round));
    QBSDK::Turntable::Show(host);
    Wait(.6);
  }
  /// The text that stands upright below the pointer; empty when none does.
  [[nodiscard]] std::string UnderPointer() const {
    const Vec2 hub = PixelOf(Get("turnTable"));
    for (int i = 0; i < Get("turnTable/wedges").ChildCount(); ++i) {
      const std::string label = fmt::format("turnTable/num[{}]", i);
      const Vec2 at = PixelOf(Get(label));
      // A point above the label's middle must also lie above it on screen. Screen heights grow
      // upwards while pixel rows grow downwards, hence the opposite signs in this line and the
      // next.
      const bool upright = Get(label).ToScreen()(Vec2(0, 10)).y > Get(label).ScreenPosition().y;
      if (std::abs(at.x - hub.x) < 1 && at.y < hub.y && upright) return TextOf(label);
    }
    return {};
  }
};

TEST(WheelRules, ASpinLastsAboutFiveSecondsAndEndsOnWholeTurns) {
  // The spin aims at 5 seconds in all but leaves at least 3: after 1.75 there are 3.25 left, after
  // 2.75 still 3. At two turns a second, 3.25 seconds give 6.5 turns, cut to 6 whole ones. The
  // slice's own 90 degrees take the extra .125 seconds.
  const struct { float elapsed, duration, turns; } kCases[] = {{.5f, 4.5f, 9}, {1.75f, 3.25f, 6}, {2.75f, 3, 6}};
  for (const auto [elapsed, duration, turns] : kCases) {
    const auto landing = WheelRules::LandOn(WheelRules::SliceAngle(2, 8), WheelRules::SecondsLeft(elapsed));
    EXPECT_FLOAT_EQ(landing.angle, 90 + 360 * turns);
    EXPECT_FLOAT_EQ(landing.seconds, duration + .125f);
  }
  // Eight slices are 45 degrees wide, so an edge lies half a slice past 180, at 202.5, between the
  // two angles tried.
  EXPECT_EQ(WheelRules::EdgesPassed(202, 8), 0);
  EXPECT_EQ(WheelRules::EdgesPassed(203, 8), 1);
}

TEST_F(GameWheelTest, ThePointerRestsOnTheServersSliceInThePictureToo) {
  // Two slices share the id b and differ in amount, so a match by id alone would stop at 20 when
  // 40 was won.
  const std::string slices[] = {Coins("a", 10), Coins("b", 20), Coins("c", 30), Coins("b", 40),
                                R"({"id": "3", "zichanleixing": 2, "currency": "LUCKY_SLOT", "total": "1"})"};
  const std::string wheel = Wheel(fmt::format("{}", fmt::join(slices, ",")));
  const char* labels[] = {"10", "20", "30", "40", "Bomb"};
  LaunchDemo();
  Open(wheel);
  for (const int won : {3, 0, 4, 1, 2}) {
    Grant(slices[won], wheel);
    Tap("btnspin");
    const Image& background = Get("turnTable/wedges").Child(won).Require<GameWheelItem>().BgImage();
    // The winning slice flashes yellow, so a blue channel near zero marks the moment to compare
    // label and picture.
    ASSERT_TRUE(WaitUntil([&] { return background.GetColor().b < .03f; }));
    EXPECT_EQ(UnderPointer(), labels[won]);

    const Picture picture = Capture();
    const Vec2 hub = PixelOf(Get("turnTable"));
    // By majority along a radius, since a sparkle may fly over any one pixel.
    const auto isYellow = [&](float radians) {
      int yellow = 0;
      // Fourteen points are sampled, from 110 to 240 pixels off the hub, and more than seven must
      // be yellow. The angle is measured from straight up.
      for (float radius = 110; radius < 250; radius += 10) {
        const Color color = picture.At(hub.x + radius * std::sin(radians), hub.y - radius * std::cos(radians));
        yellow += color.r > .9f && color.b < .3f;
      }
      return yellow > 7;
    };
    // Five slices are 72 degrees wide, so half a slice is about .63 radians: .55 lies just inside
    // the winning slice and .7 just outside.
    EXPECT_TRUE(isYellow(-.55f) && isYellow(.55f)) << "the flashing slice lies on both sides of the pointer";
    EXPECT_FALSE(isYellow(-.7f) || isYellow(.7f));
    Claim();
  }
  EXPECT_THAT(props, ElementsAre(Pair(3, 1)));
}

TEST_F(GameWheelTest, ItsButtonsComeBackOnlyOnceTheAwardSoundHasPlayed) {
  const std::string wheel = Wheel(Coins("a", 10) + "," + Coins("b", 20));
  LaunchDemo();
  Open(wheel);
  Grant(Coins("a", 10), wheel);
  Tap("btnspin");
  const Image& background = Get("turnTable/wedges").Child(0).Require<GameWheelItem>().BgImage();
  ASSERT_TRUE(WaitUntil([&] { return background.GetColor().b < .03f; }));
  // By now the wheel has stopped but its buttons are still locked, so neither tap may close the
  // window or start a spin.
  Wait(1.2);
  Tap("btnclose");
  Tap("btnspin");
  Wait(.1);
  EXPECT_TRUE(Sees("GameWheelView") && !Sees("BoxSettleView")) << "the award sound is still playing";
  EXPECT_THAT(host->calls, testing::Not(testing::Contains("OnDestroy(UserClose)")));
  AwaitSettleDialog();
  Claim();
  Tap("btnclose");
  EXPECT_THAT(host->calls, testing::Contains("OnDestroy(UserClose)"));
}

TEST_F(GameWheelTest, AnOddRoundNeverTrapsThePlayer) {
  const std::string wheel = Wheel(Coins("a", 10) + "," + Coins("b", 20));
  const struct {
    std::string round, reward;
    // In turn: a reward that is on no slice, no reward at all, a round without a wheel, and wheel
    // data that cannot be read. The last reports a failure first, yet its window still has to
    // open, spin and close.
    const char* firstCall;
  } kCases[] = {{wheel, Coins("z", 5), "OnShow"},
                {wheel, "", "OnShow"},
                {"", Coins("a", 5), "OnShow"},
                {R"(, "extensions": {"roulette": "{broken"})", Coins("a", 5), "OnFailed(Unknown)"}};
  LaunchDemo();
  for (const auto& [round, reward, firstCall] : kCases) {
    SCOPED_TRACE(round + reward);
    host->calls.clear();
    Open(round);
    EXPECT_EQ(host->calls.front(), firstCall);
    Grant(reward, round);
    Tap("btnspin");
    Wait(10);
    // With no slice to stop on, the wheel must not rest with a label under the pointer, which
    // would promise a prize that was not won.
    EXPECT_THAT(UnderPointer(), IsEmpty());
    EXPECT_EQ(Sees("BoxSettleView"), !reward.empty());
    if (!reward.empty()) Claim();
    Tap("btnclose");
    EXPECT_EQ(host->calls.back(), "OnDestroy(UserClose)");
  }
}

TEST_F(GameWheelTest, AWheelOfManySlicesTakesNoMoreDrawsThanOneOfFew) {
  LaunchDemo();
  const auto drawsOf = [&](int slices) {
    std::vector<std::string> rewards;
    for (int i = 0; i < slices; ++i) rewards.push_back(Coins(std::to_string(i), 10 * (i + 1)));
    Open(Wheel(fmt::format("{}", fmt::join(rewards, ","))));
    const int draws = Frames(1).drawCalls;
    Tap("btnclose");
    // The closed window gets time to go, so that it adds no draws to the next count.
    Wait(.5);
    return draws;
  };
  const int few = drawsOf(2);
  // An overlap may cost a batch or two, but not a few for every slice.
  EXPECT_LE(drawsOf(12), few + 2);
}

TEST_F(GameWheelTest, TheSpinButtonsWordStaysLegibleAtTheLowOfItsBreath) {
  LaunchDemo();
  Open(Wheel(Coins("a", 10) + "," + Coins("b", 20)));
  Wait(1);  // The fade rests at half for a second before it turns back.
  const Picture picture = Capture();
  const Rect word = Get("btnspin/tip").ScreenRect();
  const auto luminance = [](Color c) { return .2126f * c.r + .7152f * c.g + .0722f * c.b; };
  // Both start at the opposite end so that the first sample replaces them. If the word had no
  // area, the ratio would stay far below 3 and the test would fail.
  float lightest = 0, darkest = 1;
  for (float x = word.min.x; x < word.max.x; x += 2) {
    for (float y = word.min.y; y < word.max.y; y += 2) {
      // The rectangle counts its height from the bottom and the picture its rows from the top, so
      // y is flipped.
      const float l = luminance(picture.At(static_cast<int>(x), picture.height - 1 - static_cast<int>(y)));
      lightest = std::max(lightest, l);
      darkest = std::min(darkest, l);
    }
  }
  // The ratio that large text needs to be read with ease.
  EXPECT_GE((lightest + .05f) / (darkest + .05f), 3);
}

TEST_F(GameWheelTest, ItDoesNotOpenWithTheDaysSpinsUsedUp) {
  LaunchDemo();
  // Open sets the total to 9, so a level of 9 means that no spin is left. The host hears of the
  // limit and the tracked event carries the reason, whose text is compared exactly.
  Open(R"(, "level": 9)");
  EXPECT_FALSE(Sees("GameWheelView"));
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(MaxLimit)"));
  EXPECT_THAT(Tracked("Turntable_touchoff"), ElementsAre(StringMap{{"result", "0"}, {"reason", "达到最大次数"}}));
}

}  // namespace
}  // namespace test
