/*
 * Checks when the offline gift is offered: after enough time away, at most as often per day as the
 * round allows, and never for a moved clock. The tests leave the puzzle for the background or
 * start it again later, then read the reason from the tracked offer or look for the window.
 * Claiming runs through a video and the settle dialog, and the board stays paused until the last
 * window is gone.
 */
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/offline/OfflineGameController.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr const char* kView = "OfflineGameView";
// Asks for 600 s away, grants one gift a day and no free opening, and lets the first refusal
// already bring an interstitial.
constexpr const char* kScenario = R"({"player": {"rewardUser": false}, "entrances": {"Offline": true, "Auto": true},
    "rounds": {"daverevi__offlinegift": {"playCountdown": 600, "perDay": 1, "freePerDay": 0, "prizes": [{"coins": 300}],
                                         "pacing": {"begin": 1}}}})";

class OfflineGameTest : public SdkTest {
 protected:
  // Dereferences the registered controller, so a launch has to come first.
  static OfflineGameController& Controller() { return *Global::GetController<OfflineGameController>(); }
  /// The reason why the gift did not open on that return; empty when it did.
  std::string ReturnAfter(double seconds) {
    TakeEvents();
    Background(seconds);
    Wait(.6);
    auto touchOffs = Tracked("offline_touchoff");
    // Demands exactly one offer per return, so a doubled or a missing one fails with its own text.
    return touchOffs.size() == 1 ? touchOffs[0]["reason"] : "not one offer";
  }
};

TEST_F(OfflineGameTest, ALongAbsenceFromThePuzzleEarnsTheDaysGift) {
  LaunchPuzzle(SaveAtLevel(3), kScenario);
  int completed = 0;
  Controller().RegistCompleteBack([&] { ++completed; });
  Wait(2);
  // One second short of the 600. The stored time is gone after this return, so each absence counts
  // by itself and the 599 s are not carried over to the next.
  EXPECT_EQ(ReturnAfter(599), "时间未到");
  EXPECT_FALSE(Preferences::Inst().HasKey(SaveKey::OFFLINE_TIME));
  EXPECT_EQ(ReturnAfter(600), "");
  // The gift from the previous return is still open, so a second one is turned away and the board
  // stays paused.
  EXPECT_EQ(ReturnAfter(600), "界面冲突");
  EXPECT_TRUE(ReadBoard().paused);

  Tap("BtnBox_0");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close2"); }));
  EXPECT_TRUE(ReadBoard().paused);
  // The callback waits for the dialog to close; winning alone does not call it.
  EXPECT_EQ(completed, 0);
  Tap("btn_close2");
  Wait(.1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(LoginUserInfo::Coins(), 300);
  EXPECT_FALSE(ReadBoard().paused || AdAdapter::bannerPlaying());
  EXPECT_EQ(ReturnAfter(600), "达到最大次数");
}

TEST_F(OfflineGameTest, TheNextDayBringsTheGiftBackWithoutARestart) {
  LaunchPuzzle(SaveAtLevel(3), kScenario);
  Wait(2);
  ASSERT_EQ(ReturnAfter(600), "");
  Tap("BtnBox_0");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close2"); }));
  Tap("btn_close2");
  Wait(.1);
  // Another hour away on the same day meets the limit of one. A further 24 hours cross into the
  // next day and free the gift again within the same run.
  EXPECT_EQ(ReturnAfter(3600), "达到最大次数");
  EXPECT_EQ(ReturnAfter(24 * 3600), "");
  EXPECT_TRUE(Sees(kView));
}

TEST_F(OfflineGameTest, ItGreetsALaterStartAndARefusalKeepsTheGift) {
  LaunchPuzzle(SaveAtLevel(3), kScenario);
  EXPECT_FALSE(Sees(kView));
  Launch(601);
  AwaitBoard();
  ASSERT_TRUE(WaitUntil([&] { return CanTap("NothanksBtn"); }));
  EXPECT_TRUE(ReadBoard().paused);
  Tap("NothanksBtn");
  Wait(.2);
  EXPECT_TRUE(Sees("TestAd"));
  Wait(kAdSeconds);
  EXPECT_FALSE(Sees(kView) || ReadBoard().paused);
  // The limit is one gift a day, so this second offer shows that a refusal does not use it up.
  EXPECT_EQ(ReturnAfter(600), "");
}

// Neither the device's clock, set ahead or back before a restart, nor a restart itself, makes time away: only the boot
// clock within one boot, and the server's clock across a new one.
TEST_F(OfflineGameTest, ARestartOffersTheGiftOnlyForTimeReallySpentAway) {
  // Twenty gifts a day keep the daily limit out of the way, so only the time away decides each
  // case.
  const std::string scenario = R"({"player": {"rewardUser": false}, "entrances": {"Offline": true},
      "rounds": {"daverevi__offlinegift": {"playCountdown": 1800, "perDay": 20, "freePerDay": 0,
                                           "prizes": [{"coins": 300}]}}})";
  struct Case {
    const char* name;
    double deviceAhead, secondsLater;
    bool newBoot, gift;
  };
  const Case cases[] = {
      {"at once, the clock an hour ahead", 3600, 5, false, false},
      {"at once, the clock a day ahead", 24 * 3600, 5, false, false},
      {"at once, the clock three days ahead", 72 * 3600, 5, false, false},
      {"at once, the clock put right", 0, 5, false, false},
      {"at once, the clock three days back", -72 * 3600, 5, false, false},
      {"at once after a new boot", 0, 5, true, false},
      {"half an hour later", 0, 1800, false, true},
      {"half an hour later, after a new boot", 0, 1800, true, true},
  };
  LaunchPuzzle(SaveAtLevel(3), scenario);
  std::int64_t coins = 0;
  for (const Case& later : cases) {
    SCOPED_TRACE(later.name);
    // The device clock is moved before the SDK starts, so its very first reading is already the
    // wrong one.
    beforeSdk = [ahead = later.deviceAhead] { engine::Clock::Inst().SetDeviceClock(ahead); };
    if (later.newBoot) {
      application.bootId = application.bootId + "'";
      // Set back by the time that Launch will let pass, so that the new boot is 20 s old when the
      // game starts: for half an hour, -1780 + 1800 = 20.
      application.bootSeconds = 20 - later.secondsLater;
    }
    TakeEvents();
    Launch(later.secondsLater);
    AwaitBoard();
    Wait(2);
    ASSERT_EQ(Sees(kView), later.gift);
    if (later.gift) {
      Tap("BtnBox_0");
      ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close2"); }));
      Tap("btn_close2");
      coins += 300;
    } else {
      EXPECT_THAT(Tracked("offline_touchoff"), ElementsAre(StringMap{{"result", "0"}, {"reason", "时间未到"}}));
    }
    Wait(1);
    // The cases share one save, so the expected sum grows by 300 with each gift, and the server's
    // books must agree with the local balance.
    EXPECT_EQ(Server().Books().coins, coins);
    EXPECT_EQ(LoginUserInfo::Coins(), coins);
  }
}

TEST_F(OfflineGameTest, AMissingOrUnreadableRoundOffersNothing) {
  // Refused before the launch, so the round is missing from the start, and the long absence that
  // follows has nothing to offer.
  Refuse("/game/event/begin", "offlinegift");
  LaunchDemo(kScenario);
  Background(600);
  EXPECT_FALSE(Sees(kView));

  // A countdown that is no number, a number in place of an object, and no plays left. The first
  // Show finds no round and has it fetched; the second reads this reply and reports the limit.
  Answer("/game/event/begin", R"({"adv": {"play_countdown": "soon", "extensions":
      {"first": {"dailyEnvelope": 0, "dailyEnvelopeMax": 3}, "last": 7}}})");
  Controller().Show(host);
  AwaitReplies();
  Controller().Show(host);
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(NetError)", "OnFailed(MaxLimit)"));
}

}  // namespace
}  // namespace test
