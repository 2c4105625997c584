/*
 * Checks what a caller, the event tracking and the server learn about video, interstitial and
 * banner ads on a phone and in the editor. StartAds starts the device, initialises AdAdapter and
 * discards the startup events; playback signals and caller callbacks then go into one list, so
 * their relative order is tested too. SetAds chooses how the next ads end, and Wait lets them play
 * out. Heard and the Take functions empty what they return, which lets one test check several
 * shows in turn.
 */
#include "sdk/core/ads/AdAdapter.h"

#include "engine/net/Http.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "tests/support/PhoneTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;
using Words = std::vector<std::string>;

class AdAdapterTest : public PhoneTest {
 protected:
  void StartAds(Platform device = Platform::Android) {
    Start(device);
    AdAdapter::Init();
    AdAdapter::RegistAdsEvent([this](bool playing) { heard.push_back(playing ? "start" : "stop"); });
    // Gives the first ads a moment to load; the events tracked up to here are then dropped, so a
    // test sees just its own.
    Wait(.1);
    TakeEvents();
  }
  Action Say(const char* word) {
    return [this, word] { heard.push_back(word); };
  }
  AdAdapter::Failed SayError() {
    return [this](const std::string& error) { heard.push_back(error); };
  }
  void ShowVideo() { AdAdapter::ShowVideo(source, Say("succeed"), SayError(), Say("reward"), Say("unrewarded")); }
  void ShowInterstitial() { AdAdapter::ShowInterstitial(source, Say("closed"), SayError()); }
  void ShowBanner() { AdAdapter::ShowBanner(source, Say("hidden"), SayError()); }
  // Hands the list over and leaves an empty one, so each check covers what happened since the
  // last.
  Words Heard() { return std::exchange(heard, {}); }

  DataSourcePtr source = std::make_shared<BIDataSource>("slot", "v", "d", "i", "b");
  Words heard;
};

// The doubling mark is set before each case and must be cleared by a reward alone, so a skipped or
// failed video can be tried again as a doubled one. The late case pays after playback has stopped.
// The numbered event counts finished shows across the cases: 1, 2 and 3, with none for a failed or
// missing ad.
TEST_F(AdAdapterTest, AVideoTellsItsCallerHowItEnded) {
  const struct {
    AdEnding ending;
    Words heard, events;
    bool staysDoubled;
  } cases[] = {
      {AdEnding::reward,
       {"start", "succeed", "reward", "stop"},
       {"ad_touch_off", "ad_show_complete", "ad_reward_complete", "ad_show_1"},
       false},
      {AdEnding::late,
       {"start", "stop", "succeed", "reward"},
       {"ad_touch_off", "ad_show_complete", "ad_show_2", "ad_reward_complete"},
       false},
      {AdEnding::skip, {"start", "stop", "unrewarded"}, {"ad_touch_off", "ad_show_complete", "ad_show_3"}, true},
      {AdEnding::fail, {"激励视频打开失败"}, {"ad_touch_off", "ad_show_complete"}, true},
      {AdEnding::none, {"No ads to show."}, {"ad_touch_off"}, true},
  };
  StartAds();
  for (const auto& expected : cases) {
    SCOPED_TRACE(EnumName(expected.ending));
    SetAds(expected.ending);
    source->IsDoubled = true;
    ShowVideo();
    Wait(kAdSeconds);
    EXPECT_EQ(Heard(), expected.heard);
    EXPECT_EQ(TakeEventNames("ad_"), expected.events);
    EXPECT_EQ(source->IsDoubled, expected.staysDoubled);
    EXPECT_FALSE(AdAdapter::GetAdsPlayingState());
    // Otherwise the player's next absence would be taken for an ad.
    EXPECT_FALSE(AdAdapter::CheckBackFromAndroidActivity());
  }
}

TEST_F(AdAdapterTest, ARewardThatComesAfterTheVideoWasGivenUpStillPaysOnce) {
  StartAds();
  ShowVideo();
  // The video is closed at .2 seconds. After another .9 the caller still waits for a reward, and
  // by 1.1 it has been told there is none.
  Wait(.2);
  Tap("TestAd/m_Close");
  Wait(.9);
  EXPECT_THAT(Heard(), ElementsAre("start", "stop"));
  Wait(.2);
  platform::AdMediation::Inst().video.rewarded();
  // The repeated signal must not pay again: the list below holds a single "reward".
  platform::AdMediation::Inst().video.rewarded();
  EXPECT_THAT(Heard(), ElementsAre("unrewarded", "succeed", "reward"));
}

TEST_F(AdAdapterTest, ARefusedSecondVideoLeavesTheFirstItsReward) {
  StartAds();
  ShowVideo();
  // Asked for while the first video is still being shown. The refusal reaches this caller at once
  // and must not replace the callbacks of the first.
  AdAdapter::ShowVideo(source, Say("second paid"), SayError());
  Wait(kAdSeconds);
  EXPECT_THAT(Heard(), ElementsAre("No ads to show.", "start", "succeed", "reward", "stop"));
}

TEST_F(AdAdapterTest, AnInterstitialIsLoadedAgainAfterEachShow) {
  StartAds();
  // Each show uses up the loaded ad, so the last row succeeds only if a new one was loaded after
  // the failures. Skipping makes no difference here: an interstitial has no reward to lose.
  for (const auto& [ending, expected] : {std::pair<AdEnding, Words>{AdEnding::reward, {"start", "closed", "stop"}},
                                         {AdEnding::fail, {"插屏打开失败"}},
                                         {AdEnding::none, {"No ads to show."}},
                                         {AdEnding::skip, {"start", "closed", "stop"}}}) {
    SetAds(ending);
    ShowInterstitial();
    Wait(kAdSeconds);
    EXPECT_EQ(Heard(), expected) << EnumName(ending);
  }
}

TEST_F(AdAdapterTest, AdsAreTrackedUnderTheirPlacementAndReportedUnderTheirGame) {
  StartAds();
  // With the mark set, the placement tracked below is "d", the value given to the source for
  // doubling.
  source->IsDoubled = true;
  ShowVideo();
  Wait(.2);
  Tap("TestAd/m_Action");
  Wait(kAdSeconds);
  SetAds(AdEnding::fail);
  ShowInterstitial();
  Wait(.1);
  SetAds(AdEnding::none);
  // A source with an empty game name: its touch-off is tracked with a null placement, and no post
  // appears for it below.
  AdAdapter::ShowVideo(std::make_shared<BIDataSource>(""), {});

  const auto info = [](const char* format, const char* scene) {
    return fmt::format(R"({{"ad_formats":"{}","ad_origin":"TT000000000001","ad_scene_id":{}}})", format, scene);
  };
  EXPECT_THAT(Tracked("ad_click_complete"),
              ElementsAre(StringMap{{"event_info", info("rewardedVideo", R"("d")")}, {"event_status", "1"}}));
  // The third touch-off, after those of the video and the interstitial.
  EXPECT_EQ(Tracked("ad_touch_off").at(2), (StringMap{{"event_info", info("rewardedVideo", "null")},
                                                      {"event_value", "307"},
                                                      {"event_status", "0"},
                                                      {"error_msg", "没有激励视频"}}));
  EXPECT_EQ(Tracked("ad_show_complete").at(1)["event_status"], "0");
  EXPECT_EQ(Tracked("is_arm_info").size(), 1u);

  Words posts;
  for (const JsonValue& post : TakePosts("/game/statistics")) posts.push_back(post.Dump());
  EXPECT_THAT(posts, ElementsAre(R"({"game":"slot","statistics":{"video":1,"interstitial":0,"type":2}})",
                                 R"({"game":"slot","statistics":{"video":1,"interstitial":0,"type":1}})",
                                 R"({"game":"slot","statistics":{"video":0,"interstitial":1,"type":0}})"));
}

TEST_F(AdAdapterTest, MilestonesCountClosedAdsAcrossRuns) {
  source = std::make_shared<BIDataSource>("");
  // Starts a new run, shows that many interstitials and returns the milestones tracked in it. The
  // wait of 1.2 seconds lets each one close before the next is asked for.
  const auto watch = [&](int count) {
    StartAds();
    for (int i = 0; i < count; ++i) {
      ShowInterstitial();
      Wait(1.2);
    }
    std::vector<std::string> names = TakeEventNames("ad_show_");
    // This event shares the prefix but is no milestone.
    std::erase(names, "ad_show_complete");
    return names;
  };
  EXPECT_THAT(watch(4), ElementsAre("ad_show_1", "ad_show_2", "ad_show_3", "ad_show_4"));
  // The second run covers shows 5 to 11, and only 5 and 10 of them are reported. Counting must
  // therefore continue from the 4 of the run before.
  EXPECT_THAT(watch(7), ElementsAre("ad_show_5", "ad_show_10"));
  EXPECT_TRUE(TakePosts("/game/statistics").empty());
}

TEST_F(AdAdapterTest, TheBannerFollowsWhatWasLastAskedFor) {
  StartAds();
  AdAdapter::RegistBannerState([this](bool shown) { heard.push_back(shown ? "shown" : "missing"); });
  // Without a network the request fails at once with an error, while a banner that cannot be
  // loaded is announced later through the state callback.
  Http::Inst().SetMode(NetMode::Off);
  ShowBanner();
  Http::Inst().SetMode(NetMode::On);
  SetAds(AdEnding::none);
  ShowBanner();
  Wait(.1);
  EXPECT_THAT(Heard(), ElementsAre("network error", "missing"));

  SetAds(AdEnding::reward);
  ShowBanner();
  // Hidden before the load has had time to finish. The banner arriving afterwards must stay out of
  // sight, because hiding was the last request.
  AdAdapter::HideBanner();
  Wait(.1);
  EXPECT_THAT(Heard(), ElementsAre("hidden", "hidden"));
  EXPECT_FALSE(Sees("TestBanner") || AdAdapter::bannerPlaying());

  // Neither a source nor callbacks are needed, and no wait follows: the banner shows immediately.
  AdAdapter::ShowBanner(nullptr);
  EXPECT_THAT(Heard(), ElementsAre("shown"));
  EXPECT_TRUE(CanTap("TestBanner/Strip") && AdAdapter::bannerPlaying());
  AdAdapter::DestroyBanner();
  EXPECT_FALSE(Sees("TestBanner") || AdAdapter::bannerPlaying());
}

TEST_F(AdAdapterTest, OnlyAndroidComesBackFromAnAdsOwnScreen) {
  for (const Platform device : {Platform::Android, Platform::IPhone}) {
    StartAds(device);
    ShowVideo();
    EXPECT_EQ(AdAdapter::CheckBackFromAndroidActivity(), device == Platform::Android);
    // Asking uses the answer up, so a second return is not taken for the same ad.
    EXPECT_FALSE(AdAdapter::CheckBackFromAndroidActivity());
  }
}

TEST_F(AdAdapterTest, InTheEditorEveryAdIsOverAtOnce) {
  StartAds(Platform::Editor);
  ShowVideo();
  ShowInterstitial();
  ShowBanner();
  // Checked without any waiting, so the callbacks must run inside the calls themselves. No "start"
  // or "stop" is heard, and the ad service receives no call.
  EXPECT_THAT(Heard(), ElementsAre("succeed", "reward", "closed", "hidden"));
  Wait(kAdSeconds);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Single<platform::AdStandIn>().calls.All().empty());
}

TEST_F(AdAdapterTest, WithoutAdaptersAShowFailsAndAQueryIsFalse) {
  Start();
  // Set before Init, which chooses the adapters from it.
  SDKConfigSetting::Instance().monetizationType = MonetizationType::Max;
  AdAdapter::Init();
  ShowVideo();
  ShowInterstitial();
  ShowBanner();
  AdAdapter::HideBanner();
  // Three shows but two errors: the banner request ends without a word to its caller.
  EXPECT_THAT(Heard(), ElementsAre("No ads to show.", "No ads to show."));
  EXPECT_FALSE(AdAdapter::IsRewardedVideoAvailable() || AdAdapter::IsInterstitialReady() ||
               AdAdapter::GetAdsPlayingState() || AdAdapter::bannerPlaying());
}

}  // namespace
}  // namespace test
