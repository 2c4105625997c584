/*
 * Checks that the reels stop where the server's reward says, both in the material's offset and in
 * the captured picture. Symbols turns the offsets back into symbol numbers, and most tests spin
 * through the window and then read them. Losing and refused spins, and coins won elsewhere during
 * a spin, are covered as well.
 */
#include <cmath>
#include <set>

#include "engine/net/Http.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "sdk/core/Core.h"
#include "sdk/games/slot/ReelRules.h"
#include "tests/sdk/games/shared/SpinTest.h"

namespace test {
namespace {

using testing::Each;

// Adds up the three channel differences, from 0 for equal colours to 3 for black against white;
// alpha is left out.
float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class GameSlotTest : public SpinTest {
 protected:
  void Open(std::string_view prize = "{}") {
    Offer("slot", fmt::format(R"("video": false, "prizes": [{}])", prize));
    TapDemo("ShowSlot");
    Wait(.6);
  }
  [[nodiscard]] Node& Reel(int index) const { return Get(fmt::format("GameSlotView/col{}", index + 1)); }
  /// The symbol on the pay line of each reel; 0 for one that stands between two.
  [[nodiscard]] std::array<int, 3> Symbols() const {
    std::array<int, 3> symbols{};
    for (int reel = 0; reel < 3; ++reel) {
      const float offset = Reel(reel).Require<Image>().material->GetFloat("_Number");
      for (int i = 0; i < 8; ++i) {
        // The remainder is the signed distance to the nearest whole number, so full turns drop
        // out: an offset of 3.25 matches a begin of .25. Numbers start at 1 to keep 0 for a reel
        // between symbols.
        if (std::abs(std::remainder(offset - ReelRules::colBegins[reel][i], 1.f)) < .001f) symbols[reel] = i + 1;
      }
    }
    return symbols;
  }
};

TEST_F(GameSlotTest, TheReelsRestOnTheServersSymbolInThePictureToo) {
  // Each symbol has this colour at this pixel from its middle, and no other symbol has.
  const struct {
    const char* id;
    int symbol;
    Vec2 spot;
    Color color;
  } kSpins[] = {{"1", 1, {0, -2}, {1, .96f, .72f}},     {"2", 2, {28, 38}, {.95f, .33f, .3f}},
                {"3", 3, {-22, 22}, {.35f, .7f, .2f}},  {"4", 4, {25, 38}, {.65f, .42f, .94f}},
                {"5", 5, {0, 39}, {.88f, .5f, .07f}},   {"6", 6, {0, 10}, {.58f, .88f, 1}},
                {"12", 7, {-5, 34}, {.95f, .33f, .3f}}, {"none", 1, {0, -2}, {1, .96f, .72f}}};
  Open();
  for (const auto& [id, symbol, spot, color] : kSpins) {
    SCOPED_TRACE(id);
    Grant(fmt::format(R"({{"id": "{}", "currency": "GOLD", "total": "5"}})", id));
    Tap("btnspin");
    Wait(2.5);
    // The dialog must not cover reels that are still turning. Claim then waits for it to come and
    // go, so the picture shows the reels uncovered.
    EXPECT_FALSE(Sees("BoxSettleView"));
    Claim();
    EXPECT_THAT(Symbols(), Each(symbol));
    const Picture picture = Capture();
    for (int reel = 0; reel < 3; ++reel) {
      const Vec2 pixel = PixelOf(Reel(reel)) + spot;
      EXPECT_LT(Difference(picture.At(pixel.x, pixel.y), color), .2f) << "reel " << reel;
    }
  }
}

TEST_F(GameSlotTest, ALosingSpinIsANearMissThatOnlyLowersTheCount) {
  Open();
  int counted = 0;
  QBSDK::Slot::RegisterActivityComplete([&] { ++counted; });
  for (const int expected : {0, 1}) {
    Tap("btnspin");
    Wait(7);
    const auto [first, second, third] = Symbols();
    EXPECT_TRUE(first == second && third != first && third != 0);
    EXPECT_EQ(TextOf("tipleft"), fmt::format("Left times {}/10", 9 - expected));
    EXPECT_EQ(counted, expected) << "a listener counts from the next opening";
    Tap("btnclose");
    TapDemo("ShowSlot");
    Wait(.6);
  }

  Random random(1);
  std::set<std::pair<int, int>> misses;
  for (int i = 0; i < 2000; ++i) {
    const auto [first, second, third] = ReelRules::Stops({}, random);
    ASSERT_TRUE(first != third && std::max(first, third) <= 7);
    misses.emplace(first, third);
  }
  // Seven symbols give 7 × 6 = 42 ordered pairs of unequal ones, and each must turn up. The fixed
  // seed makes the draws repeat.
  EXPECT_EQ(misses.size(), 7 * 6);
}

TEST_F(GameSlotTest, ARefusedSpinLeavesEveryReelOnASymbolWheneverItComes) {
  Open();
  Refuse(kEnd);
  // The refusal is released one frame later each time, to catch the reels in different phases.
  // Forty rounds fit into a day of ten spins only because a refused spin is given back.
  for (int frames = 0; frames < 40; ++frames) {
    Http::Inst().SetMode(NetMode::Hold);
    Tap("btnspin");
    Wait(frames * kFrameSeconds);
    Http::Inst().SetMode(NetMode::On);
    Wait(.7);
    ASSERT_THAT(Symbols(), Each(testing::Gt(0))) << frames;
  }
}

using GameSlotBooksTest = SdkTest;

TEST_F(GameSlotBooksTest, WhatIsWonElsewhereWhileTheReelsTurnIsNotUndone) {
  LaunchDemo(R"({"rounds": {"slot": {"prizes": [{"coins": 100}]}, "achievement": {"prizes": [{"coins": 300}]}}})");
  TapDemo("ShowSlot");
  Wait(1);
  Tap("btnspin");
  AwaitReplies();
  ServerNet::Inst().EndGame("achievement", {});
  ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView"); }));
  // 100 from the slot and 300 from the achievement make 400. Had the slot set the balance from its
  // earlier reply when the reels stopped, the 300 would be lost.
  EXPECT_EQ(LoginUserInfo::GetAccount(eCurrency::GOLD), Money::FromCents(40000));
}

}  // namespace
}  // namespace test
