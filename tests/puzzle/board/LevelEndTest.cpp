#include "engine/net/Http.h"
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
      videos += !Sees("PassView") || !Tracked("Level_ad_finish_fail").empty();
      ASSERT_TRUE(WaitUntil([&] { return CanTap("PassView/m_Close"); }));
      Tap("PassView/m_Close");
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
    Wait(1.6 + kAdSeconds);
    EXPECT_EQ(ReadBoard().level, 3);
    EXPECT_FALSE(ReadBoard().paused || Sees("PassView"));
  }
}

TEST_F(LevelEndTest, ASettlementThatOutlastsItsBoardSkipsNoLevel) {
  WinSecondLevel(AdEnding::none);
  Http::Inst().SetMode(NetMode::Hold);
  Wait(2);
  HXGame::GameMgr::Current()->NextLevel();
  Http::Inst().SetMode(NetMode::On);
  Wait(1);
  EXPECT_EQ(Sent(kSettlePath, kPassBox).size(), 1);
  EXPECT_FALSE(Sees("PassView") || Sees("GameLoadingUI"));
  EXPECT_EQ(ReadBoard().level, 3);
}

TEST_F(LevelEndTest, ASlowSettlementShowsThatItIsUnderWay) {
  WinSecondLevel(AdEnding::fail);
  Http::Inst().SetMode(NetMode::Hold);
  Wait(2.5);
  EXPECT_TRUE(Sees("GameLoadingUI"));
  EXPECT_FALSE(CanTap("m_JumpOver"));
  Http::Inst().SetMode(NetMode::On);
  ASSERT_TRUE(WaitUntil([this] { return Sees("PassView"); }));
  EXPECT_FALSE(Sees("GameLoadingUI"));
}

}  // namespace
}  // namespace test
