/*
 * Checks when a box may appear and how it goes away again, for each of its entrances: the bubble,
 * the floating box, the auto box and the pass. The parameterized tests send each entrance through
 * the same countdowns, limits and refusals, with Ask boiling one request down to a string. The
 * others cover what is particular to the bubble, the floating box and its flight path, and finally
 * both boxes inside the puzzle, where the level clock must stop and run on. Time is simulated
 * through the waits, so their lengths are chosen to fall just before or after a limit.
 */
#include <glm/geometric.hpp>

#include "engine/time/Clock.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/floating/FlightPath.h"
#include "tests/support/PuzzleTest.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// Zero countdowns let a box be asked for at once and again right after a round; with Offline
// closed, that entrance does not get in the way.
constexpr const char* kNoWaiting =
    R"({"entrances": {"Offline": false}, "everyRound": {"beginCountdown": 0, "playCountdown": 0, "freePerDay": 0}})";
constexpr Vec2 kSpot{300, 400};

// One row per entrance. `family` is the prefix of its tracked events, as in foam_touchoff;
// `entrance` is its key in the scenario and also names the test.
struct Trigger {
  const char* family;
  const char* entrance;
  void (*show)(const ViewDelegarePtr&);
  /// What to tap on the way to the pop-up, if anything.
  const char* target;
};

// `show` is a plain function pointer, so a lambda placed here must not capture anything.
const Trigger kTriggers[] = {
    {"foam", "Bubble", [](const ViewDelegarePtr& host) { QBSDK::BubbleGame::Show(kSpot, host); }, "btn_bubble"},
    {"hover", "Float", &QBSDK::FloatGame::Show, "FloatBox/FloatBox"},
    {"complex", "Auto", &QBSDK::PopGame::Show, nullptr},
    {"pass", "Pass", [](const ViewDelegarePtr& host) { QBSDK::Pass::Show("Awards", host); }, nullptr}};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Trigger.
void PrintTo(const Trigger& trigger, std::ostream* out) { *out << trigger.entrance; }

class BoxTriggerTest : public SdkTest, public testing::WithParamInterface<Trigger> {
 protected:
  /// What the host hears of one request, and the reason that is tracked.
  std::string Ask() {
    // Cleared here, with the events taken below, so each answer describes one request. A box that
    // opens reads "OnShow 1", a refused one "OnFailed(MaxLimit) 0" and the reason.
    host->calls.clear();
    GetParam().show(host);
    const auto tracked = Tracked(fmt::format("{}_touchoff", GetParam().family));
    TakeEvents();
    std::string heard;
    for (const std::string& call : host->calls) heard += call + ' ';
    // Copies the event on purpose: operator[] inserts a key that is absent, as the reason may be
    // on success, and cannot be used on a const map.
    for (StringMap event : tracked) heard += event["result"] + event["reason"];
    return heard;
  }
  void WinTheBox() {
    Wait(3);
    if (GetParam().target) Tap(GetParam().target);
    Wait(.6);
    Tap("btn_free");
    Wait(3);
    Tap("btn_claim");
  }
};

INSTANTIATE_TEST_SUITE_P(, BoxTriggerTest, testing::ValuesIn(kTriggers),
                         [](const auto& trigger) { return trigger.param.entrance; });

TEST_P(BoxTriggerTest, KeepsToItsRoundItsCountdownsAndItsDailyLimit) {
  const std::string shown = GetParam().target ? "OnShow 1" : "OnOpen OnShow 1";
  const std::string tooSoon = "OnFailed(TimeNotEnough) 0等待时间未到";
  // Refused during the launch and allowed right after it, so the first request finds no round and
  // reports a network error.
  Refuse("/game/event/begin");
  LaunchDemo(R"({"entrances": {"Offline": false},
                 "everyRound": {"beginCountdown": 10, "playCountdown": 30, "perDay": 2, "video": false, "doubled": 0}})");
  SetReplyHook({});
  EXPECT_EQ(Ask(), "OnFailed(NetError) 0网络错误");
  Wait(5);
  EXPECT_EQ(Ask(), tooSoon);
  // 5 + 5 seconds complete the begin countdown of 10.
  Wait(5);
  ASSERT_EQ(Ask(), shown);
  WinTheBox();
  EXPECT_EQ(host->calls.back(), "OnDestroy(SettleComplete)");
  EXPECT_EQ(Tracked(fmt::format("{}_settleui_uiclose", GetParam().family)).size(), 1);

  Wait(29);
  EXPECT_EQ(Ask(), tooSoon) << "the countdown runs from the end of the round";
  // 29 + 1.1 seconds just pass the play countdown of 30.
  Wait(1.1);
  ASSERT_EQ(Ask(), shown);
  WinTheBox();
  // The countdown has just started again as well, but the used-up limit of two is the reason
  // given.
  EXPECT_EQ(Ask(), "OnFailed(MaxLimit) 0达到最大次数");
  // A night asleep: the boot clock runs on, the real clock of the phone stands still.
  Runtime::Inst().SetPaused(true);
  Clock::Inst().Sleep(12 * 3600);
  Runtime::Inst().SetPaused(false);
  AwaitReplies();
  EXPECT_EQ(Ask(), shown) << "the next day lifts the limit, and the night counts towards the countdown";
}

TEST_P(BoxTriggerTest, RefusesASecondBoxAndAClosedEntrance) {
  LaunchDemo(kNoWaiting);
  // Leaves its box or bubble standing, which is the obstacle for the next request.
  Ask();
  EXPECT_EQ(Ask(), "OnFailed(UIAbstacle) 0界面冲突");

  LaunchDemo(fmt::format(R"({{"entrances": {{"{}": false}}}})", GetParam().entrance));
  // The comparison goes through string_view because two const char* would be compared by address.
  // The pass words its refusal differently.
  const bool isPass = GetParam().entrance == std::string_view("Pass");
  EXPECT_EQ(Ask(), isPass ? "OnFailed(ServerNo) 0服务器限制" : "OnFailed(ServerNo) 0不是激励用户或强制隐藏");
}

using BubbleTest = SdkTest;

TEST_F(BubbleTest, GuidesOnceComesBackWhenRefusedAndIsRemovedWithItsBox) {
  LaunchDemo(kNoWaiting);
  QBSDK::BubbleGame::Show(kSpot, host);
  Wait(.5);
  EXPECT_LT(glm::distance(Get("btn_bubble").ScreenPosition(), kSpot), 1);
  // The ring takes touches on the bubble's own circle, however far its ripple has spread.
  Touch(PixelOf(Get("quan")));
  Wait(3.1);
  // The bubble is hidden while its box is open and comes back when the box is declined.
  EXPECT_FALSE(Sees("btn_bubble"));
  Tap("BoxGameView/btn_close");
  EXPECT_FALSE(Sees("quan"));

  Tap("btn_bubble");
  QBSDK::BubbleGame::Remove();
  EXPECT_FALSE(Sees("BoxGameView") || Sees("BubbleGameView"));
  // The bubble's return is not reported: one OnShow for two OnOpen.
  EXPECT_THAT(host->calls,
              ElementsAre("OnShow", "OnOpen", "OnDestroy(UserClose)", "OnOpen", "OnDestroy(DeveloperClose)"));

  Launch();
  AwaitLogin();
  AwaitReplies();
  TapDemo("EndGame");
  Wait(.5);
  EXPECT_TRUE(Sees("btn_bubble"));
  // The guide stays away after a new launch too, so having seen it outlasts the running app.
  EXPECT_FALSE(Sees("quan"));
}

TEST_F(BubbleTest, RemovingItsBoxTakesTheBannerEvenAfterALaterRequestWasRefused) {
  LaunchDemo(R"({"rounds": {"daverevi": {"beginCountdown": 1}}})");
  Wait(1);
  QBSDK::BubbleGame::Show(kSpot, host);
  // Turned down, as the first bubble still stands. It must not make Remove lose track of whose
  // banner is playing.
  QBSDK::BubbleGame::Show(kSpot, nullptr);
  Tap("btn_bubble");
  ASSERT_TRUE(AdAdapter::bannerPlaying());
  QBSDK::BubbleGame::Remove();
  EXPECT_FALSE(AdAdapter::bannerPlaying());
}

using FloatingBoxTest = SdkTest;

TEST_F(FloatingBoxTest, FliesItsPathOnceInTheLookOfItsPrize) {
  LaunchDemo(R"({"rounds": {"daverevi__floatinggift": {"beginCountdown": 0, "prizes": [{"cents": 5}]}}})");
  // A single point is no path, so the Show after it fails; that is the OnFailed(Unknown) at the
  // head of the host's calls.
  QBSDK::FloatGame::SetMovePath({{-2, 1}});
  QBSDK::FloatGame::Show(host);
  QBSDK::FloatGame::SetMovePath({{-2, 1}, {2, 1}});
  QBSDK::FloatGame::SetMoveTime(4);
  QBSDK::FloatGame::Show(host);
  Wait(2);
  // Halfway through the 4 seconds the box is midway between (-2, 1) and (2, 1). At 4.1 seconds it
  // is gone and not flown again.
  EXPECT_LT(glm::distance(Get("FloatBox").Position(), Vec2(0, 1)), .1);
  EXPECT_TRUE(Sees("FloatBox/bubble"));
  EXPECT_FALSE(Sees("FloatBox/left"));
  Wait(2.1);
  EXPECT_FALSE(Sees("FloatGameView"));
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(Unknown)", "OnShow", "OnDestroy(Unknown)"));
}

TEST(FlightPathTest, PassesThroughItsPointsAndClosesSmoothly) {
  const auto open = SampleFlightPath({{0, 0}, {1, 2}, {4, 0}});
  ASSERT_EQ(open.size(), 60);
  EXPECT_EQ(open[0], Vec2(0, 0));
  // Two segments of 30 samples, so 15 is the middle of the first. With the point before the start
  // mirrored to (-1, -2), a Catmull-Rom curve gives x = (1 + 0 + 9 - 4) / 16 = .375 and y = (2 + 0
  // + 18 - 0) / 16 = 1.25.
  EXPECT_EQ(open[15], Vec2(.375f, 1.25f));
  EXPECT_EQ(open[30], Vec2(1, 2));

  const auto loop = SampleFlightPath({{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}});
  EXPECT_NEAR(loop[1].x, 1, .01) << "it leaves along the tangent of the loop";
  // First and last point are equal, so the path is a loop; the samples on either side of the seam
  // must mirror each other.
  EXPECT_NEAR(loop[1].y, -loop.back().y, 1e-4);
}

class BoxesInThePuzzleTest : public SdkTest {
 protected:
  // Level time counts down. The check itself takes 1.5 seconds, which callers have to include in
  // their own timing.
  bool LevelTimeRuns() {
    const auto before = ReadBoard().seconds;
    Wait(1.5);
    return ReadBoard().seconds < before;
  }
};

TEST_F(BoxesInThePuzzleTest, ALinkBringsBothBoxesAndLevelTimeRunsAgainAfterEach) {
  // Shuts the other entrances, so that nothing but the two boxes comes up over the board.
  LaunchDemo(R"({"entrances": {"Multiple": false, "Offline": false, "Fragment": false, "ThreeDayGift": false,
                               "NoviceWithdraw": false, "SignIn": false},
                 "everyRound": {"beginCountdown": 0, "freePerDay": 0}})");
  Quit();
  options.demo = false;
  // Written between Quit and Launch, so the next start picks up this save.
  WriteSave(application, SaveAtLevel(3));
  Launch();
  AwaitBoard();
  Wait(2);
  ASSERT_TRUE(LinkOnePair());
  Wait(1);

  Tap("btn_bubble");
  EXPECT_FALSE(LevelTimeRuns());
  // With the 1.5 seconds spent in LevelTimeRuns this passes the three that the close button takes.
  Wait(2);
  Tap("BoxGameView/btn_close");
  EXPECT_FALSE(Sees("btn_bubble")) << "the puzzle takes a refused bubble away";
  EXPECT_TRUE(LevelTimeRuns());

  Tap("FloatBox/FloatBox");
  Wait(.6);
  Tap("btn_unlock");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close2"); }));
  // The settle dialog holds the clock as well; it runs on only when the dialog is closed.
  EXPECT_FALSE(LevelTimeRuns());
  Tap("btn_close2");
  EXPECT_TRUE(LevelTimeRuns());
}

}  // namespace
}  // namespace test
