/*
 * Takes single-box rounds from the pop-up through the settle dialog, with videos that are skipped
 * or fail, requests that are refused or held, removals at awkward moments and malformed replies.
 * Offer launches a scenario with one prize and shows the pop-up; Win goes on through a free box
 * until the dialog stands. SetAds decides how videos end, while Refuse, Answer and SetNet steer
 * the replies. Many tests compare the client's balances or credited props with the server's books,
 * so a credit that is lost or given twice shows up as a difference.
 */
#include <fmt/ranges.h>

#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/shared/RewardDisplay.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* kEnd = "/game/event/end";
constexpr const char* kDoubled = "/game/daverevi__autogame/doubled";
constexpr const char* kNetworkToast = "NetWork error,please try again later";

/// The box pop-up and the settle dialog, reached through the auto box.
class BoxRoundTest : public SdkTest {
 protected:
  /// `rules` are further members of the round's scenario.
  void Offer(std::string_view prize, bool video, std::string_view rules = {}) {
    // `rules` lands directly behind the prizes array, so it must start with a comma when it is not
    // empty. The player starts with 1000 coins, which the totals in the tests build on.
    LaunchDemo(fmt::format(R"({{"player": {{"coins": 1000}}, "rounds": {{"daverevi__autogame":
                               {{"video": {}, "freePerDay": 0, "prizes": [{}] {}}}}}}})",
                           video, prize, rules));
    TakeEvents();
    QBSDK::PopGame::Show(host);
    Wait(.6);
  }
  void AwaitSettleDialog() {
    ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView"); }));
    Wait(.6);
  }
  // Without a video the box carries btn_free; with one, and no free plays, it carries btn_unlock.
  void Win(std::string_view prize, std::string_view rules = {}) {
    Offer(prize, false, rules);
    Tap("btn_free");
    AwaitSettleDialog();
  }
  // Hold leaves requests without a reply until the mode is On again, which lets a test act in
  // between.
  static void SetNet(NetMode mode) { Http::Inst().SetMode(mode); }
};

TEST_F(BoxRoundTest, AVideoBoxIsWonDoubledAndClaimed) {
  Offer(R"({"coins": 150})", true, R"(, "doubled": 0.5, "interstitialEvery": 1)");
  std::vector<std::string> completed;
  Global::GetController<BoxGameController>()->RegisterActivityComplete(
      [&](const std::string& code) { completed.push_back(code); });
  // Writes into the same list as the completion callback, so the list shows that the rating is
  // asked for first, and with the doubled total.
  RoundHooks::Inst().checkComment = [&](const Adv& adv, const DataSourcePtr&) {
    completed.push_back("rating after " + adv.FirstReward().total);
  };
  EXPECT_TRUE(AdAdapter::bannerPlaying());
  EXPECT_FALSE(Sees("BoxGameView/btn_close"));

  Tap("btn_unlock");
  AwaitSettleDialog();
  EXPECT_FALSE(Sees("BoxGameView"));
  EXPECT_EQ(TextOf("Icon/get"), "150");
  // 1000 + 150 coins, shortened for display. The doubling adds half the award, 75, which gives 225
  // on the dialog and 1225 in the balance.
  EXPECT_EQ(TextOf("tip/leave"), "1.15K");
  EXPECT_EQ(TextOf("btn_double"), "Claim X1.5");
  // Declining is not possible yet; that button comes after three seconds.
  EXPECT_FALSE(Sees("btn_claim") || Sees("btn_close2"));

  Tap("btn_double");
  Wait(4);
  EXPECT_EQ(TextOf("Icon/get"), "225");
  EXPECT_EQ(LoginUserInfo::Coins(), 1225);
  EXPECT_EQ(Server().Books().coins, 1225);
  EXPECT_FALSE(Sees("btn_double") || Sees("btn_close2"));

  Tap("btn_claim");
  // Long enough for the interstitial after the claim to end, so OnInsFinish is the host's last
  // call.
  Wait(kAdSeconds);
  EXPECT_FALSE(Sees("BoxSettleView"));
  EXPECT_FALSE(AdAdapter::bannerPlaying());
  EXPECT_THAT(completed, ElementsAre("rating after 225", "daverevi__autogame"));
  EXPECT_THAT(host->calls, ElementsAre("OnOpen", "OnShow", "OnSettleCompleted", "OnDoubleCompleted",
                                       "OnDestroy(SettleComplete)", "OnInsFinish"));
  EXPECT_THAT(TakeEventNames("complex"),
              ElementsAre("complex_palyableui_uidisplay", "complex_touchoff", "complex_palyableui_adclick",
                          "complex_palyableui_complete", "complex_settleui_uidisplay", "complex_settleui_double_click",
                          "complex_settleui_double_uidisplay", "complex_settleui_double_complete"));
}

TEST_F(BoxRoundTest, ATipLeavesTheDialogsButtonsClearOnEveryShape) {
  for (const auto& [width, height] : {std::pair{750, 1334}, {1000, 1334}, {750, 1750}}) {
    // Set before Win, whose launch then starts in the new shape.
    application.width = width, application.height = height;
    Win(R"({"coins": 150})", R"(, "doubled": 1)");
    Wait(3.5);
    GameToastView::Show(kNetworkToast);
    Wait(.3);
    const Rect tip = Get("middleDownTip").ScreenRect();
    int buttons = 0;
    for (const char* button : {"btn_double", "btn_claim", "btn_close2"}) {
      if (!Sees(button)) continue;
      ++buttons;
      EXPECT_FALSE(tip.Overlaps(Get(button).ScreenRect())) << button << " at " << width << 'x' << height;
    }
    // Hidden buttons are skipped above, so without this count the test would pass with no button
    // compared.
    EXPECT_GE(buttons, 2);
  }
}

TEST_F(BoxRoundTest, AMissedVideoGivesTheButtonsBackAndRefusingEarnsAPacedInterstitial) {
  Offer(R"({"coins": 150})", true, R"(, "pacing": {"begin": 2})");
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail, AdEnding::none}) {
    SetAds(ending);
    Tap("btn_unlock");
    Wait(kAdSeconds);
    EXPECT_TRUE(CanTap("btn_unlock") && CanTap("BoxGameView/btn_close")) << EnumName(ending);
    // An implication: a skipped video must bring no toast, while the other endings are not checked
    // for one.
    EXPECT_TRUE(ending != AdEnding::skip || Toast().empty());
  }
  EXPECT_EQ(Tracked("complex_palyableui_complete").size(), 2) << "a skipped video is no failure";
  // No video was watched to its end, so no prize may have been asked for.
  EXPECT_THAT(Sent(kEnd), IsEmpty());
  SetAds(AdEnding::reward);
  Tap("BoxGameView/btn_close");
  Wait(10);
  // Ten seconds after the first refusal there is still no OnInsFinish: pacing begins with the
  // second one, further down.
  EXPECT_THAT(host->calls, ElementsAre("OnOpen", "OnShow", "OnDestroy(UserClose)"));

  QBSDK::PopGame::Show(host);
  // 2.9 seconds are just short of the three that the close button takes; the next .2 go past them.
  Wait(2.9);
  EXPECT_FALSE(Sees("BoxGameView/btn_close"));
  Wait(.2);
  Tap("BoxGameView/btn_close");
  Wait(kAdSeconds);
  EXPECT_EQ(host->calls.back(), "OnInsFinish");
  EXPECT_FALSE(Sees("BoxGameView") || AdAdapter::bannerPlaying());
}

TEST_F(BoxRoundTest, ARefusedEndRequestIsRetriedWithoutASecondVideoAndPaysOnce) {
  Offer(R"({"cents": 25})", true, R"(, "doubled": 0)");
  Refuse(kEnd);
  Tap("btn_unlock");
  Wait(kAdSeconds);
  EXPECT_EQ(Toast(), kNetworkToast);
  EXPECT_EQ(host->calls.back(), "OnSettleCompleted");
  // The host hears that settling is over but receives no award, and the pop-up stays.
  EXPECT_THAT(host->settled, IsEmpty());
  EXPECT_TRUE(CanTap("BoxGameView/btn_close"));

  SetReplyHook({});
  // No video can be had from here on, so the box opens only if the one already watched still
  // counts.
  SetAds(AdEnding::none);
  // Three quick taps must lead to one payment: the books hold 25 cents, not 50 or 75.
  for (int i = 0; i < 3; ++i) Tap("boxroot/box");
  AwaitSettleDialog();
  EXPECT_EQ(Server().Books().cents, 25);
  EXPECT_EQ(LoginUserInfo::Cash(), .25);
  EXPECT_FALSE(Sees("btn_double"));
  Tap("btn_claim");
  EXPECT_EQ(Tracked("complex_settleui_uiclose").size(), 1);
}

TEST_F(BoxRoundTest, AFailedDoublingLeavesTheAwardAndCanBeTriedAgain) {
  Win(R"({"coins": 150})");
  Refuse(kDoubled);
  Tap("btn_double");
  Wait(1.5);
  EXPECT_EQ(Toast(), kNetworkToast);
  EXPECT_TRUE(CanTap("btn_close2")) << "ahead of its three seconds";
  EXPECT_EQ(Tracked("complex_settleui_double_complete").at(0), (StringMap{{"result", "0"}, {"reason", "网络错误"}}));

  SetReplyHook({});
  // Skip and fail must leave 150 on the dialog, as the top of each following pass checks. A late
  // reward still counts and makes it 300.
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail, AdEnding::late}) {
    EXPECT_EQ(TextOf("Icon/get"), "150");
    SetAds(ending);
    Tap("btn_double");
    Wait(kAdSeconds);
  }
  EXPECT_EQ(TextOf("Icon/get"), "300");
  // The refused request and the final one; the skipped and the failed video send none.
  EXPECT_EQ(Sent(kDoubled).size(), 2);
}

TEST_F(BoxRoundTest, ADoublingAnsweredAfterTheClaimStillCreditsTheSamePropOnce) {
  Win(R"({"props": 2})", R"(, "doubled": 2)");
  // Which prop is drawn is left open; the id is compared with the later credit instead.
  ASSERT_THAT(props, ElementsAre(Pair(_, 2)));
  EXPECT_FALSE(Sees("opened/tip"));
  SetNet(NetMode::Hold);
  Tap("btn_double");
  Wait(3);
  // The first doubling is still waiting for its reply, so this tap must not start another video.
  Tap("btn_double");
  EXPECT_FALSE(AdAdapter::GetAdsPlayingState());
  Tap("btn_close2");
  SetNet(NetMode::On);
  Wait(kAdSeconds);
  // The reply arrives after the dialog was closed and still credits 2 x 2 = 4 of the same prop, 6
  // in all with the award.
  EXPECT_THAT(props, ElementsAre(Pair(_, 2), Pair(props[0].first, 4)));
  EXPECT_EQ(Server().Books().props, 6);
}

TEST_F(BoxRoundTest, ABoxRemovedAtAnyMomentCreditsExactlyWhatTheServerGranted) {
  Offer(R"({"props": 1})", true);
  // Each row is how long after the tap the box is removed and whether replies are held until then.
  const std::pair<double, NetMode> moments[] = {
      {.5, NetMode::On}, {1.5, NetMode::Hold}, {1.5, NetMode::On}, {2.8, NetMode::On}};
  for (const auto& [seconds, net] : moments) {
    SetNet(net);
    Tap("btn_unlock");
    Wait(seconds);
    QBSDK::PopGame::Remove();
    // Lets a held reply come in after the removal; the wait gives it time to be credited.
    SetNet(NetMode::On);
    Wait(5);
    EXPECT_FALSE(Sees("BoxGameView") || Sees("BoxSettleView") || AdAdapter::bannerPlaying());
    EXPECT_EQ(host->calls.back(), "OnDestroy(DeveloperClose)");
    // Each credit is one prop, so the number of entries can be compared with the server's sum.
    EXPECT_EQ(std::ssize(props), Server().Books().props) << seconds;
    // Puts up a new pop-up, which the next pass needs for its tap.
    QBSDK::PopGame::Show(host);
    Wait(.6);
  }
  // Four rounds, three credits: one of the removals comes before anything is granted.
  EXPECT_EQ(props.size(), 3);
}

TEST_F(BoxRoundTest, AReusedDialogForgetsTheDoublingAndThePropOfTheRoundBefore) {
  Win(R"({"coins": 150})");
  Tap("btn_double");
  Wait(kAdSeconds);

  const Balances prop{.id = "1", .zichanleixing = 2, .currency = "LUCKY_SLOT", .total = "1"};
  Adv round;
  round.rewards = round.balances = {prop};
  round.doubled = 1;
  const auto source = std::make_shared<BIDataSource>("roulette");
  int claims = 0;
  // The remembered 3 takes precedence over the id 1 in the round, so the first dialog pays prop 3.
  // The lookup before the second Show changes that to 1.
  RewardDisplay::RememberProp("roulette", "3");
  Global::GetController<BoxSettleController>()->Show(source, round, nullptr, [&] { ++claims; });
  QBPropConfig::Instance().FindPrpoInfo("roulette", "1", false);
  Global::GetController<BoxSettleController>()->Show(source, round, nullptr, [&] { ++claims; });
  Wait(3.1);
  EXPECT_THAT(props, ElementsAre(Pair(3, 1), Pair(1, 1)));
  EXPECT_EQ(Get("opened/Icon").Require<Image>().GetSprite(), Assets::Load<Sprite>("Kit/PropJumpOver"));
  Tap("btn_close2");
  // One tap, two claims: the second Show took the place of an open dialog, whose callback must
  // still run.
  EXPECT_EQ(claims, 2);
}

TEST_F(BoxRoundTest, OddRepliesNeverTrapThePlayer) {
  Offer(R"({"coins": 1})", false);
  // In turn: no rewards at all, a huge factor with totals that are no numbers, and cash beside an
  // unknown currency. Each must still reach the dialog and let the player out.
  const char* rounds[] = {R"({"doubled": 1})",
                          R"({"doubled": 1e30, "rewards": [{"zichanleixing": 5, "currency": "GOLD", "total": "lots"}],
          "balances": [{"zichanleixing": 0, "currency": "GOLD", "total": "NaN"}]})",
                          R"({"doubled": 1, "rewards": [{"zichanleixing": 8, "currency": "CNY", "total": "1"}],
          "balances": [{"zichanleixing": 8, "currency": "CNY", "total": "7.5"}, {"currency": "SHELLS", "total": "3"}]})"};
  for (const char* round : rounds) {
    Answer(kEnd, fmt::format(R"({{"adv": {}}})", round));
    Tap("btn_free");
    AwaitSettleDialog();
    // Set after the dialog stands, when the canned end reply has already been used.
    Answer(kDoubled, R"({"rewards": [{"currency": "GOLD", "total": "x"}]})");
    Tap("btn_double");
    Wait(kAdSeconds);
    Tap("btn_claim");
    EXPECT_EQ(host->calls.back(), "OnDestroy(SettleComplete)");
    Global::GetController<BoxGameController>()->Show(std::make_shared<BIDataSource>("daverevi__autogame"), {}, host);
    Wait(.6);
  }
  // Still the starting amount: neither "NaN" nor "lots" nor "x" reached the balance.
  EXPECT_EQ(LoginUserInfo::Coins(), 1000);
  EXPECT_EQ(LoginUserInfo::Cash(), 7.5) << "cash is held in the player's own currency";
}

TEST_F(BoxRoundTest, ADoublingCountsTheFirstEightExtrasOfACurrency) {
  Offer(R"({"coins": 1})", false);
  Answer(kEnd, R"({"adv": {"doubled": 1, "rewards": [{"zichanleixing": 0, "currency": "GOLD", "total": "10"}],
      "balances": [{"zichanleixing": 0, "currency": "GOLD", "total": "1010"}]}})");
  Tap("btn_free");
  AwaitSettleDialog();
  // Ten extras of 1 GOLD and one of 5 GEMS. The first eight GOLD are added, 10 + 8 = 18, two are
  // logged, and the GEMS count towards neither figure.
  std::vector<std::string> extras(10, R"({"zichanleixing": 0, "currency": "GOLD", "total": "1"})");
  extras.emplace_back(R"({"zichanleixing": 0, "currency": "GEMS", "total": "5"})");
  Answer(kDoubled, fmt::format(R"({{"rewards": [{}]}})", fmt::join(extras, ",")));
  Tap("btn_double");
  Wait(kAdSeconds);
  EXPECT_EQ(TextOf("Icon/get"), "18");
  EXPECT_EQ(Logged("2 extras beyond the first 8"), 1);
}

TEST_F(BoxRoundTest, TheSignInsBoxOpensItselfAndTellsTheSignInFirst) {
  LaunchDemo();
  // Logs into the host's own list, which makes the order of the hook and the host's calls
  // comparable.
  RoundHooks::Inst().signInBoxOpened = [&] { host->calls.push_back("signed in"); };
  Global::GetController<BoxGameController>()->Show(std::make_shared<BIDataSource>("checkin"), {}, host);
  // No button is tapped before this: a box from this source opens by itself.
  AwaitSettleDialog();
  EXPECT_THAT(host->calls, ElementsAre("OnOpen", "signed in", "OnSettleCompleted"));
  EXPECT_FALSE(AdAdapter::bannerPlaying());
}

TEST_F(BoxRoundTest, ALevelGiftsPropIsShownAndCreditedOnce) {
  LaunchDemo();
  QBSDK::LevelGift::FetchLevelGiftAward("", 3, {}, true);
  AwaitSettleDialog();
  EXPECT_EQ(TextOf("Icon/get"), "2");
  Tap("btn_claim");
  // A single entry after fetching, showing and claiming means that the claim does not credit the
  // gift again.
  EXPECT_THAT(props, ElementsAre(Pair(_, 2)));
}

}  // namespace
}  // namespace test
