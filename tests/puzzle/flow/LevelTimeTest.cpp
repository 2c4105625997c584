/*
 * Checks that a level's clock stands while a window covers the board and runs again once the last
 * one has closed. A test launches the puzzle from a save at a chosen level with just the entrances
 * it names, then opens and closes windows by tapping, as a player would. After a step it compares
 * two readings of the board taken three seconds apart, or reads the pause flag alone where the
 * moment is too short for that. The suite is run once for each screen shape listed at the end.
 */
#include <fmt/format.h>

#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/ScoreSlider.h"
#include "tests/support/Phone.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using namespace HXGame;

/// Nothing is offered on the board or beside it but what the test opens.
std::string Opening(std::string_view entrances, std::string_view rounds = "{}") {
  // Doubled braces are fmt's escape for literal ones; the single pairs take the arguments. The
  // entrances are spliced in after the closed ones, so "SignIn": true leaves that key in the
  // object twice and the tests rely on the later one counting. An empty argument would leave a
  // trailing comma, so a test that opens nothing still passes an entry.
  return fmt::format(R"({{"entrances": {{"Bubble": false, "Float": false, "Multiple": false, "Auto": false,
      "Offline": false, "Slot": false, "Scratcher": false, "Turntable": false, "SignIn": false, "Fragment": false,
      "Consume": false, "Invite": false, "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false,
      "WithdrawMoneyCanEnter": false, {}}}, "rounds": {}}})",
                     entrances, rounds);
}

struct Shape {
  const char* name;
  int width, height;
};

/// At each shape of phone, whose board and columns of icons lie differently.
class LevelTimeTest : public SdkTest, public testing::WithParamInterface<Shape> {
 protected:
  // The size is in place before the test body calls LaunchPuzzle, so the screens are laid out for
  // it from the start.
  LevelTimeTest() {
    application.width = GetParam().width;
    application.height = GetParam().height;
  }
  void Press(std::string_view target) {
    Tap(target);
    Wait(.6);
  }
  /// Over a few seconds.
  bool StandsStill() {
    // The pause flag is read before the wait and the seconds on both sides of it, so a clock that
    // is marked as paused but still ticks fails too.
    const app::BoardState before = ReadBoard();
    Wait(3);
    return before.paused && ReadBoard().seconds == before.seconds;
  }
  bool Runs() {
    // The clock counts down, so after three seconds the reading must be lower. The flag is read
    // after the wait, which also catches a pause that began meanwhile.
    const int seconds = ReadBoard().seconds;
    Wait(3);
    return !ReadBoard().paused && ReadBoard().seconds < seconds;
  }
};

TEST_P(LevelTimeTest, StandsUnderTheCashSpotlightThatTheSignInsFirstCashBrings) {
  LaunchPuzzle(SaveAtLevel(1), Opening(R"("SignIn": true, "WithdrawMoneyCanEnter": true)",
                                       R"({"checkin": {"doubled": 0, "prizes": [{"cents": 30}]}})"));
  Press("m_7Days");
  Press("btnGet");
  Press("btn_claim");
  Press("btnClose");
  ASSERT_TRUE(Sees("CircleGuideView"));
  EXPECT_TRUE(StandsStill());

  // Touches the pixel that the hand marks instead of naming a target, so the test follows the
  // spotlight's own pointer on each shape.
  Touch(PixelOf(Get("CircleGuideView/Hand")));
  Wait(1);
  ASSERT_FALSE(Sees("CircleGuideView"));
  EXPECT_TRUE(StandsStill()) << "under the withdraw window that the spotlight leads to";
  Press("backObj");
  EXPECT_TRUE(Runs());
}

TEST_P(LevelTimeTest, StandsUnderThePassPopUpWhenAnAchievementBoxClosesOverIt) {
  LaunchPuzzle(SaveAtLevel(2),
               Opening(R"("ScoreArchivement": true)", R"({"achievement": {"prizes": [{"coins": 10}]}})"));
  SetAds(AdEnding::none);
  while (TilesLeft() > 2) ASSERT_TRUE(LinkOnePair());
  Wait(1.5);
  // The last link reaches the first box, as it wins the level.
  const int reached = Get("m_Slider").Require<ScoreSlider>().Count() + 1;
  // Only the first box is within reach of the last pair: at a count of 40 the marks are 41, 1041,
  // 2041 and 3041.
  SDKMgr::Milestones() = std::make_shared<Quobin::SDK::AchievementConfig>(
      Quobin::SDK::ResultType::Unknown, std::vector{reached, reached + 1000, reached + 2000, reached + 3000}, 1);
  // The slider has to be set up again here, since the milestones were replaced after the launch.
  GameRoot::Ins()->MainView->InitSlider();
  ASSERT_TRUE(LinkOnePair());
  // Both must hold at once: the pass window is up, and the achievement window's button can be
  // tapped, so that one lies on top.
  ASSERT_TRUE(WaitUntil([&] { return Sees("PassView") && CanTap("GameAchievementsView/btn_close"); }));

  Press("GameAchievementsView/btn_close");
  EXPECT_FALSE(Sees("GameAchievementsView"));
  EXPECT_TRUE(StandsStill());
  ASSERT_TRUE(WaitUntil([&] { return CanTap("PassView/m_Close"); }));
  Press("PassView/m_Close");
  EXPECT_EQ(ReadBoard().level, 3);
  EXPECT_TRUE(Runs());
}

TEST_P(LevelTimeTest, StandsUnderTheUnveilingUntilItsIconHasLanded) {
  LaunchPuzzle(SaveAtLevel(1), Opening(R"("Slot": true)"));
  ASSERT_TRUE(LinkOnePair() && LinkOnePair());
  Wait(1);
  ASSERT_TRUE(Sees("NewSlots"));
  EXPECT_TRUE(StandsStill());

  Press("NewSlots");
  Press("GameSlotView/btnclose");
  EXPECT_TRUE(Sees("NewSlots")) << "on its way to the bar";
  // Only the flag is read, because StandsStill takes three seconds and the icon lands within the
  // next one.
  EXPECT_TRUE(ReadBoard().paused);
  Wait(1);
  EXPECT_FALSE(Sees("NewSlots"));
  EXPECT_TRUE(Runs());
}

TEST_P(LevelTimeTest, StandsUnderHowToPlayAsUnderTheSettingsThatLeadThere) {
  // Names an entrance that is closed already, just to keep the JSON well formed.
  LaunchPuzzle(SaveAtLevel(1), Opening(R"("SignIn": false)"));
  Press("m_SettingBtn");
  EXPECT_TRUE(StandsStill());
  Press("m_HowToPlay");
  ASSERT_TRUE(Sees("HowToPlayView"));
  EXPECT_TRUE(StandsStill());
  Press("HowToPlayView/m_CloseBtn");
  EXPECT_TRUE(StandsStill()) << "back in the settings";
  Press("SettingView/m_Close");
  EXPECT_TRUE(Runs());
}

TEST_P(LevelTimeTest, StandsUnderThePrizePieceBubblesVideoAndAward) {
  LaunchPuzzle(SaveAtLevel(1), Opening(R"("Fragment": true)", R"({"pieces": {"beginCountdown": 0}})"));
  ASSERT_TRUE(WaitUntil([&] { return CanTap("QBFragmentBubbleView/m_Item"); }));
  EXPECT_TRUE(Runs()) << "while the bubble only drifts";
  Tap("QBFragmentBubbleView/m_Item");
  Wait(.5);
  EXPECT_TRUE(ReadBoard().paused) << "under the video";
  ASSERT_TRUE(WaitUntil([&] { return CanTap("m_GetBtn"); }));
  EXPECT_TRUE(StandsStill()) << "under the award";
  Press("m_GetBtn");
  EXPECT_FALSE(Sees("QBFragmentBubbleView"));
  EXPECT_TRUE(Runs());
}

TEST_P(LevelTimeTest, StandsUnderEveryWindowThatAnEntranceOpens) {
  HXGame::GameJsonData save = SaveAtLevel(3);
  save.slots = save.cards = save.wheel = 1;
  LaunchPuzzle(save, Opening(R"("Slot": true, "Scratcher": true, "Turntable": true, "SignIn": true, "Fragment": true,
      "Consume": true, "Invite": true, "WithdrawMoneyCanEnter": true)"));
  // The closers are pressed in their order: m_Prize needs m_Back and then m_Leave before the board
  // is free. A path such as ShopView/m_CloseBtn picks one window's button where the bare name
  // occurs in several.
  struct Entrance {
    const char* opener;
    std::vector<const char*> closers;
  };
  const std::vector<Entrance> entrances{{"m_Shop", {"ShopView/m_CloseBtn"}},
                                        {"m_7Days", {"btnClose"}},
                                        {"SDKView/m_Slots", {"btnclose"}},
                                        {"SDKView/m_Card", {"btnclose"}},
                                        {"SDKView/m_Wheel", {"btnclose"}},
                                        {"m_Invite", {"closeBtn"}},
                                        {"m_Raffle", {"back_btn"}},
                                        {"m_Prize", {"m_Back", "m_Leave"}},
                                        {"m_GoldBtn", {"backObj"}},
                                        {"m_CashBtn", {"backObj"}},
                                        {"m_DetailsBtn", {"DetailsView/m_CloseBtn"}},
                                        {"m_SettingBtn", {"SettingView/m_Close"}}};
  // All entrances share one launch, so a window that stays open would spoil the turns after it.
  // The waits allow for icons and buttons that cannot be tapped at once.
  for (const auto& [opener, closers] : entrances) {
    SCOPED_TRACE(opener);
    ASSERT_TRUE(WaitUntil([&] { return CanTap(opener); }));
    Press(opener);
    EXPECT_TRUE(StandsStill());
    for (const char* closer : closers) {
      ASSERT_TRUE(WaitUntil([&] { return CanTap(closer); })) << closer;
      Press(closer);
    }
    EXPECT_TRUE(Runs());
  }
}

// The shapes are about 3:4, 9:16 and 9:21. Their names become part of the test names, where
// GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, LevelTimeTest,
                         testing::Values(Shape{"ThreeByFour", 1000, 1334}, Shape{"NineBySixteen", 750, 1334},
                                         Shape{"NineByTwentyOne", 750, 1750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
