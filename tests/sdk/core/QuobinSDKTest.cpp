/*
 * Runs the SDK inside the demo or the puzzle and checks what surrounds a login: play time and time
 * away, event tracking, logging, toasts, the loading overlay, the rules view and start settings.
 * Most tests launch, move time with Wait or Background, and then read stored preferences, tracked
 * events, log lines or visible views. State prepared in beforeSdk is in place when the SDK starts,
 * and preferences carry over from one launch to the next within a test. The last test needs just
 * the engine and follows errors from the log to a listener.
 */
#include <thread>

#include "engine/core/Singles.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "platform/PushMessaging.h"
#include "platform/standin/PushStandIn.h"
#include "sdk/core/Core.h"
#include "sdk/core/GameExceptionTool.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/views/RuleView.h"
#include "sdk/framework/config/QBDebugColorConfig.h"
#include "tests/support/RawWire.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using QuobinSDKTest = SdkTest;

// The fallback "none" tells a missing entry from a stored "0"; the tests below expect both.
std::string TimeAway() { return Preferences::Inst().GetString(SaveKey::OFFLINE_TIME, "none"); }

TEST_F(QuobinSDKTest, ReportsEachMilestoneOfPlayTimeOnceAnInstall) {
  // Starts a new run, optionally from a given number of played seconds, and returns the minutes
  // reported in it. Without a start value the run continues from the time stored by the one
  // before. A minute reported twice would appear twice in the text.
  const auto play = [this](std::optional<float> from, double seconds) {
    beforeSdk = [from] {
      if (from) Preferences::Inst().SetFloat(SaveKey::GamePlayTime, *from);
    };
    LaunchDemo();
    Wait(seconds);
    std::string minutes;
    for (int minute = 0; minute <= 15; ++minute) {
      for (auto count = Tracked(fmt::format("playtime_{}", minute)).size(); count > 0; --count) {
        minutes += std::to_string(minute);
      }
    }
    return minutes;
  };
  // 55 and 3 make 58 seconds, short of a minute. The next run reaches 61 and reports minute 1, and
  // the one after it stays silent because that minute has been reported. Ending at 601 seconds
  // reports minute 10.
  EXPECT_EQ(play(55, 3), "");
  EXPECT_EQ(play({}, 3), "1") << "the time adds up over runs";
  EXPECT_EQ(play({}, 1), "");
  EXPECT_EQ(play(358, 3), "5");
  EXPECT_EQ(play(598, 3), "10");
  // A stored time this large does not fit an integer once turned into minutes; it must not report
  // anything.
  EXPECT_EQ(play(1e30f, 1), "");
}

TEST_F(QuobinSDKTest, BooksTheTimeAwayButNotTheTimeInAnAd) {
  // The offline gift would use up the time away.
  const std::string noGift = R"({"entrances": {"Offline": false}})";
  LaunchDemo(noGift);
  EXPECT_EQ(TimeAway(), "0");
  int returns = 0;
  SDKBus::Listen<SDKBus::ApplicationFront>([&] { ++returns; });
  Background(500);
  EXPECT_EQ(TimeAway(), "500");

  TapDemo("ShowVidoe");
  Background(120);
  // The return from the ad leaves no entry at all, neither the 120 seconds nor the 500 from
  // before.
  EXPECT_EQ(TimeAway(), "none");
  EXPECT_EQ(returns, 2);
  // One more than the returns heard, since the listener was added after the launch.
  EXPECT_EQ(Tracked("app_front").size(), 3);
  Wait(kFrameSeconds);
  EXPECT_EQ(Tracked("playtime_2").size(), 1);
  EXPECT_THAT(*Tracked("app_exit").at(0).Find("event_info"), HasSubstr(R"("entry_time":"17724528000)"));

  // The expectation sits inside the listener: the time away has to be stored before the return is
  // announced, as listeners read it at that moment.
  beforeSdk = [] { SDKBus::Listen<SDKBus::ApplicationFront>([] { EXPECT_EQ(TimeAway(), "3600"); }); };
  LaunchDemo(noGift, 3600);
  // What a run leaves behind when it is killed in front.
  beforeSdk = [] { Preferences::Inst().SetString(SaveKey::OFFLINE_TIME, "500"); };
  LaunchDemo(noGift);
  // A launch without time away replaces the leftover 500 with 0, so it is not credited.
  EXPECT_EQ(TimeAway(), "0");
}

TEST_F(QuobinSDKTest, EventsReachTheAttributionOnlyWhileOnline) {
  LaunchDemo();
  QBSDK::EventTrack::TrackEvent("step", {{"net", "on"}});
  Http::Inst().SetMode(NetMode::Off);
  QBSDK::EventTrack::TrackEvent("step", {{"net", "off"}});
  EXPECT_THAT(Tracked("step"), ElementsAre(StringMap{{"net", "on"}}));
}

TEST_F(QuobinSDKTest, AHostWithoutAPushServiceOrAnAdsDataSourceLearnsOfItFromTheLog) {
  // Removes the service before the SDK looks for it. The launch must still go through and leave
  // one line in the log.
  beforeSdk = [] { engine::DropSingle<platform::PushMessaging>(); };
  LaunchDemo();
  EXPECT_EQ(Logged("Push messaging could not start"), 1);

  std::vector<std::string> failures;
  const auto failed = [&](const std::string& why) { failures.push_back(why); };
  // A null data source must reach the failure callback and not be dereferenced; each of the two
  // calls also logs once.
  QBSDK::Ads::ShowVideo(DataSourcePtr(), {}, failed, {}, {});
  QBSDK::Ads::ShowInterstitial(DataSourcePtr(), {}, failed);
  EXPECT_THAT(failures, ElementsAre("No ads to show.", "No ads to show."));
  EXPECT_EQ(Logged("no data source was given"), 2);
  Quit();
}

TEST_F(QuobinSDKTest, TheDebugLogShowsNoToken) {
  beforeSdk = [] { QBDebugColorConfig::Instance().isDebug = true; };
  LaunchDemo();
  // These two lines must be present first; without them the zero counts below would also hold if
  // nothing had been logged.
  EXPECT_EQ(Logged("token: "), 1);
  EXPECT_EQ(Logged("SDKLogin->Corvane登录成功"), 1);
  EXPECT_EQ(Logged(platform::PushStandIn::kToken), 0);
  EXPECT_EQ(Logged(HttpProcess::token()), 0);
}

TEST_F(QuobinSDKTest, AToastFitsItsTextAndGoesInTime) {
  LaunchDemo();
  // Type 3 shows no toast.
  GameToastView::Show("nothing", 2, 3);
  EXPECT_EQ(Toast(), "");

  const std::string tail = " it could not be done just now because of the weather";
  const std::pair<std::string, std::string> cases[] = {
      {"Sorry, no", "Sorry, no"}, {"Sorry," + tail, "Sorry,\n" + tail}, {tail + tail, tail + tail}};
  for (const auto& [text, shown] : cases) {
    QBSDK::ShowToast(text);
    EXPECT_EQ(Toast(), shown);
    EXPECT_LE(Get("middleDownTip").Size().x, 700);
    // A text broken after its comma takes two lines and is 80 high. The long text without a comma
    // stays on one line of 40 and must still keep within the width of 700.
    EXPECT_EQ(Get("middleDownTip/text").Size().y, text == shown ? 40 : 80);
  }

  // Although 10 is passed here, this toast is gone after 2.1 seconds, together with the one still
  // showing from the loop.
  GameToastView::Show("Invite success!", 10, GameToastView::kMiddle);
  Wait(1.9);
  EXPECT_TRUE(Sees("middleTip") && Sees("middleDownTip"));
  Wait(.2);
  EXPECT_EQ(Toast(), "");
}

TEST_F(QuobinSDKTest, ALaterToastKeepsItsFullTime) {
  LaunchDemo();
  for (const int type : {GameToastView::kMiddleDown, GameToastView::kMiddle}) {
    GameToastView::Show("first", 2, type);
    Wait(1.5);
    GameToastView::Show("second", 2, type);
    // By now 2.5 seconds have passed since the first toast, whose end at 2 must not take the
    // second one away. The second started at 1.5 and is gone by 3.5.
    Wait(1);
    EXPECT_EQ(Toast(), "second") << type;
    Wait(1);
    EXPECT_EQ(Toast(), "") << type;
  }
}

TEST_F(QuobinSDKTest, TheLoadingOverlayBlocksOnlyASlowRequestAndGivesUp) {
  LaunchDemo();
  // Holds the reply back so that the request stays open. The demo can still be tapped after .4
  // seconds and no longer after .6.
  Http::Inst().SetMode(NetMode::Hold);
  ServerNet::Inst().BeginGame("scratch", {}, true);
  Wait(.4);
  EXPECT_TRUE(CanTap("ShowVidoe"));
  Wait(.2);
  EXPECT_FALSE(CanTap("ShowVidoe"));
  EXPECT_EQ(TextOf("GameLoadingUI"), "Loading...[9]");
  EXPECT_THAT(ActiveViews(), ElementsAre("GameLoadingUI"));
  Http::Inst().SetMode(NetMode::On);
  AwaitReplies();
  EXPECT_FALSE(Sees("GameLoadingUI"));

  // Nothing ends this overlay from outside; it is still there after 9.9 seconds and gone after
  // 10.1.
  SDKBus::Send(SDKBus::ShowLoading{.show = true});
  Wait(9.9);
  EXPECT_TRUE(Sees("GameLoadingUI"));
  Wait(.2);
  // Only the untyped bus can carry seconds that are no number.
  EXPECT_ANY_THROW(RawWire::Dispatch(eventType::ShowLoading, {true, "long"}));
  EXPECT_FALSE(Sees("GameLoadingUI"));
}

TEST_F(QuobinSDKTest, TheRulesShowOnceOverTheGameAndCloseOnATap) {
  LaunchPuzzle(SaveAtLevel(2));
  Global::GetController<RuleController>()->Show(5);
  // The second call must reuse the open view with the new number. Had it stacked another one, the
  // single tap below would leave a view behind.
  Global::GetController<RuleController>()->Show(3);
  EXPECT_THAT(TextOf("RuleView/content"), HasSubstr("up to 3 times a day."));
  EXPECT_EQ(ActiveViews().back(), "RuleView");
  Tap("RuleView/mask");
  EXPECT_FALSE(Sees("RuleView"));
}

TEST_F(QuobinSDKTest, BadSettingsStopTheStartAndANamedServerNeedsNoSandbox) {
  // The misspelt key is intended: an unknown setting has to stop the launch with an error that
  // names it.
  options.config = R"({"severUrl": "x"})";
  EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("severUrl")));

  // A server named in the settings wins over the demo's sandbox. Nothing is expected to answer at
  // this address, so the login fails and the demo shows code 1.
  options.config = R"({"serverUrl": "http://127.0.0.1:1"})";
  options.demo = true;
  Launch();
  EXPECT_EQ(app->GetSandbox(), nullptr);
  EXPECT_TRUE(WaitUntil([this] { return TextOf("m_Status") == "The login failed (1)"; }));
}

using GameExceptionToolTest = EngineTest;

TEST_F(GameExceptionToolTest, HearsErrorsFromEveryThread) {
  GameExceptionTool::Init();
  // Calling Init again must be harmless.
  GameExceptionTool::Init();
  Log::Error("too early");
  std::vector<std::string> heard;
  GameExceptionTool::AddListener(
      [&](const GameException& error) { heard.push_back(error.what() + error.StackTrace()); });

  Log::Warning("harmless");
  Log::Write(LogType::Error, "main", " at here");
  // Joining first makes sure the worker's error has been delivered before the list is read.
  std::thread([] { Log::Error("worker"); }).join();
  // An error on the main thread is expected twice and one from another thread once. The warning is
  // left out, and the error logged before the listener was added is not delivered later.
  EXPECT_THAT(heard, ElementsAre("main at here", "main at here", "worker"));
}

}  // namespace
}  // namespace test
