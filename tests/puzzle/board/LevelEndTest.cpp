/*
 * Plays the second level to its end and checks what follows: one settlement for the pass box, the
 * pass pop-up, then level 3. WinSecondLevel brings a test to an emptied board; a test that needs
 * other offers starts with LaunchPuzzle. The tests vary how the ad ends and whether the
 * settlement's reply is refused or held, and read the outcome from the board, the views and the
 * recorded requests. A hold must be in place before the settlement goes out, or there is nothing
 * left to delay.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Canvas.h"
#include "puzzle/flow/GameMgr.h"
#include "tests/support/Phone.h"
#include "tests/support/PuzzleTest.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

constexpr auto kSettlePath = "/game/event/end", kPassBox = "sxtcpqrg__jlyd";

/// A reward user to whom nothing is offered but the pass box.
class LevelEndTest : public SdkTest {
 protected:
  LevelEndTest() {
    options.scenario = R"({"entrances": {"Bubble": false, "Float": false, "Multiple": false, "Auto": false,
        "Offline": false, "Slot": false, "Scratcher": false, "Turntable": false, "SignIn": false, "Fragment": false,
        "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false, "WithdrawMoneyCanEnter": false}})";
  }

  // Can be called again and again in one test: it quits what is running, puts back the save at
  // level 2 while no game runs that could overwrite it, and launches from that save. The ads are
  // set before the board is emptied, because the win may start a video. It returns without waiting
  // for the settlement.
  void WinSecondLevel(AdEnding ads) {
    Quit();
    WriteSave(application, SaveAtLevel(2));
    Launch();
    AwaitBoard();
    SetAds(ads);
    EmptyBoard();
  }

  /// The video is offered by the toss of a coin.
  static constexpr int kTosses = 6;
};

TEST_F(LevelEndTest, HoweverTheVideoEndsTheBoxIsSettledOnceAndPlayGoesOn) {
  for (const AdEnding ending : {AdEnding::reward, AdEnding::late, AdEnding::skip, AdEnding::fail, AdEnding::none}) {
    SCOPED_TRACE(EnumName(ending));
    int videos = 0;
    for (int toss = 0; toss < kTosses; ++toss) {
      WinSecondLevel(ending);
      ASSERT_TRUE(WaitUntil([] { return ReadBoard().paused; }));
      AwaitReplies();
      // Adds 1 when the pop-up is still missing after the replies or when a failed video was
      // tracked, else 0.
      videos += !Sees("PassView") || !Tracked("Level_ad_finish_fail").empty();
      ASSERT_TRUE(WaitUntil([&] { return CanTap("PassView/m_Close"); }));
      Tap("PassView/m_Close");
      // The count is 1 on every toss, so this relies on the requests being recorded afresh for
      // each WinSecondLevel.
      EXPECT_EQ(Sent(kSettlePath, kPassBox).size(), 1);
      EXPECT_EQ(ReadBoard().level, 3);
      EXPECT_FALSE(ReadBoard().paused);
    }
    // Failures that come at once are seen by their event, the others by the pop-up's delay.
    EXPECT_GT(videos, 0);
  }
}

TEST_F(LevelEndTest, AFailedSettlementStillMovesOn) {
  Refuse(kSettlePath, kPassBox);
  for (int toss = 0; toss < kTosses; ++toss) {
    WinSecondLevel(AdEnding::reward);
    // Long enough for a toss with a video, whose length is added, as well as for one without.
    Wait(1.6 + kAdSeconds);
    EXPECT_EQ(ReadBoard().level, 3);
    EXPECT_FALSE(ReadBoard().paused || Sees("PassView"));
  }
}

TEST_F(LevelEndTest, ASettlementThatOutlastsItsBoardSkipsNoLevel) {
  WinSecondLevel(AdEnding::none);
  Http::Inst().SetMode(NetMode::Hold);
  Wait(2);
  // Moves from level 2 to 3 by hand while the reply is held. If the late reply moved on as well,
  // the level would be 4.
  ZTBASE::GameSys::Ins().GetGame<HXGame::GameMgr>()->NextLevel();
  Http::Inst().SetMode(NetMode::On);
  Wait(1);
  EXPECT_EQ(Sent(kSettlePath, kPassBox).size(), 1);
  EXPECT_FALSE(Sees("PassView") || Sees("GameLoadingUI"));
  EXPECT_EQ(ReadBoard().level, 3);
}

TEST_F(LevelEndTest, ASlowSettlementLeavesTheBoardInView) {
  WinSecondLevel(AdEnding::fail);
  Http::Inst().SetMode(NetMode::Hold);
  Wait(2.5);
  EXPECT_FALSE(Sees("GameLoadingUI"));
  EXPECT_TRUE(ReadBoard().paused);
  Http::Inst().SetMode(NetMode::On);
  ASSERT_TRUE(WaitUntil([this] { return Sees("PassView"); }));
  EXPECT_FALSE(Sees("GameLoadingUI"));
}

TEST_F(LevelEndTest, WhileItsSettleIsHeldTheBoardShowsItIsWonAndTheHudsButtonsWait) {
  WinSecondLevel(AdEnding::fail);
  ASSERT_TRUE(CanTap("m_Shop") && !Sees("m_Won"));
  Http::Inst().SetMode(NetMode::Hold);
  Wait(2.5);
  EXPECT_TRUE(Sees("m_Won/Settling")) << "the board says that it is won";
  for (const char* button : {"m_Shop", "m_SettingBtn", "m_Prompt", "m_GoldBtn"}) {
    EXPECT_FALSE(CanTap(button)) << button;
    // Touches the pixel although CanTap has just said no, to show that such a touch has no effect,
    // not even once the reply is in.
    Touch(PixelOf(Get(button)));
  }
  Wait(.5);
  Http::Inst().SetMode(NetMode::On);
  ASSERT_TRUE(WaitUntil([this] { return CanTap("PassView/m_Close"); }));
  EXPECT_FALSE(Sees("m_Won")) << "under the pop-up, the board is still";
  Wait(1);
  EXPECT_THAT(ActiveViews(), testing::Not(testing::Contains(testing::AnyOf("ShopView", "SettingView"))));
  EXPECT_TRUE(Sent("/game/config").empty()) << "the shop was not asked for";

  Tap("PassView/m_Close");
  Wait(.5);
  EXPECT_FALSE(Sees("m_Won"));
  EXPECT_TRUE(CanTap("m_Shop") && CanTap("m_SettingBtn"));
}

TEST_F(LevelEndTest, WhileItsSettleIsHeldTheFloatingThingsWaitAndThenGoOnFromWhereTheyWere) {
  FaultyNetwork& network = RoughNetwork();
  LaunchPuzzle(SaveAtLevel(2), R"({"player": {"earlierDays": 3}, "entrances": {"Bubble": true, "Float": true,
      "Multiple": false, "Auto": false, "Offline": false, "Slot": false, "Scratcher": false, "Turntable": false,
      "SignIn": false, "Fragment": false, "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false},
      "everyRound": {"beginCountdown": 0, "playCountdown": 0, "freePerDay": 0}})");
  SetAds(AdEnding::fail);
  constexpr auto kBubble = "btn_bubble", kBox = "FloatGameView/FloatBox/FloatBox";
  ASSERT_TRUE(LinkOnePair());
  // The floating box flies in from beside the screen.
  ASSERT_TRUE(WaitUntil([&] { return CanTap(kBubble) && CanTap(kBox); }));
  network.Arm(FaultyNetwork::Fault::Hold, kSettlePath);
  EmptyBoard();
  ASSERT_TRUE(WaitUntil([this] { return Sees("m_Won/Settling"); }));

  const Vec2 boxAt = PixelOf(Get(kBox));
  // Off the screen, the box could not be touched and the checks below would pass for the wrong
  // reason.
  ASSERT_TRUE((Rect{Vec2(0), Vec2(application.width, application.height)}.Contains(boxAt)));
  for (const char* floating : {kBubble, kBox}) {
    EXPECT_FALSE(CanTap(floating)) << floating;
    Touch(PixelOf(Get(floating)));
    Wait(.5);
    EXPECT_THAT(ActiveViews(), testing::Not(testing::Contains("BoxGameView"))) << floating;
  }
  for (const char* view : {"BubbleGameView", "FloatGameView"}) {
    const auto* group = Get(view).Get<CanvasGroup>();
    EXPECT_TRUE(group && group->grey) << view << " is drawn as waiting";
  }
  Wait(3);
  EXPECT_EQ(PixelOf(Get(kBox)), boxAt) << "the floating box holds its flight";

  // Once the client has given the held reply up and asked again, the pass pop-up comes; under it they still wait.
  ASSERT_TRUE(WaitUntil([this] { return CanTap("PassView/m_Close"); }, 30));
  EXPECT_FALSE(CanTap(kBubble) || CanTap(kBox));
  Tap("PassView/m_Close");
  ASSERT_TRUE(WaitUntil([] { return ReadBoard().level == 3; }));
  ASSERT_TRUE(Sees(kBox)) << "its flight was not spent while it waited";
  // The box may already have flown on for a moment since the level changed, hence a small distance
  // and not equality.
  EXPECT_LT(Length(PixelOf(Get(kBox)) - boxAt), 3) << "it goes on from where it was";
  EXPECT_FALSE(Get("FloatGameView").Require<CanvasGroup>().grey);
  Wait(.5);
  EXPECT_NE(PixelOf(Get(kBox)), boxAt) << "it flies on";
  Tap(kBox);
  EXPECT_TRUE(WaitUntil([this] { return Sees("BoxGameView"); }));
}

TEST_F(LevelEndTest, AKillUnderThePassPopUpKeepsTheWinAndItsPrizePaidOnce) {
  LaunchPuzzle(SaveAtLevel(2),
               R"({"player": {"coins": 0, "earlierDays": 3}, "entrances": {"Bubble": false, "Float": false,
      "Multiple": false, "Offline": false, "Fragment": false, "Slot": false, "Scratcher": false, "Turntable": false,
      "SignIn": false, "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false},
      "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"coins": 120}]}}})");
  // The game is shut before the fork, so the child starts a run of its own and the parent holds
  // none that could write over the child's save.
  Quit();
  const pid_t child = fork();
  if (child == 0) {
    Guarded([&] {
      WinSecondLevel(AdEnding::none);
      // SIGKILL cannot be caught, so no shutdown code runs and only what was already saved
      // outlives the child.
      if (WaitUntil([this] { return Sees("PassView"); })) raise(SIGKILL);
    });
    // Reached only if the pop-up did not come. The normal exit makes WIFSIGNALED false below, and
    // _exit skips the exit handlers and static destructors copied from the parent.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "never reached the pass pop-up";

  Launch();
  AwaitBoard();
  AwaitLogin();
  EXPECT_EQ(ReadBoard().level, 3);
  // Coins start at 0 and the box pays 120: a lost prize would leave 0, one paid twice 240.
  EXPECT_EQ(Server().Books().coins, 120);
  EXPECT_FALSE(Sees("PassView"));
}

}  // namespace
}  // namespace test
