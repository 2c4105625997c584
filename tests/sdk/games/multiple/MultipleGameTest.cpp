/*
 * Plays rounds of the "multiple" kind from the offer to the payout. A scenario tells the test
 * server which scenes and limits a round has, Show asks for the window, and taps, ad endings and
 * refused or held requests steer the play. The outcome is read from the calls the host delegate
 * received, the tracked events, the requests sent and what was credited. The parameterised tests
 * put the same steps through six scenes, each described by a SceneCase. Events pile up until they
 * are taken, so a test that compares a full list empties it first.
 */
#include "engine/net/Http.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/games/multiple/MultipleGameController.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* kBegin = "/game/event/begin";
constexpr const char* kEnd = "/game/event/end";
constexpr const char* kPickOne = "daverevi__pickone";
constexpr const char* kCard = "daverevi__card";

class MultipleGameTest : public SdkTest {
 protected:
  /// Every round is this scene, at once. `rules` are further members of the dispatcher's scenario.
  void Serve(std::string_view scene, std::string_view rules = {}, std::string_view prizes = R"([{"coins": 200}])") {
    // Doubled braces are literal ones for fmt. The rules are pasted straight after the last
    // countdown, so a non-empty value has to begin with a comma, as in ', "freePerDay": 0'.
    LaunchDemo(fmt::format(R"({{"rounds": {{"{0}": {{"prizes": {1}}},
                               "multiple": {{"scenes": ["{0}"], "beginCountdown": 0, "playCountdown": 0 {2}}}}}}})",
                           scene, prizes, rules));
    // Drops what the launch itself tracked, so that tests see only the events of their own play.
    TakeEvents();
  }
  /// Makes the cached round name these scenes.
  static void Name(std::string_view extensions) {
    // Needs a round in the cache, so this comes after Serve. Only the cached copy changes, and the
    // next Show reads the new names from it.
    Adv round = MultipleGameModel::GetAdv("multiple").value();
    round.extensions = JsonValue::Parse(extensions).value();
    MultipleGameModel::SaveAdv("multiple", round);
  }
  void Show() {
    QBSDK::Multiple::Show(host);
    Wait(.6);
  }
  void AwaitSettleDialog() {
    ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView"); }));
    // Callers tap the dialog's buttons right after this, so it waits beyond the dialog's first
    // appearance.
    Wait(3.1);
  }
  SpritePtr SpriteOf(std::string_view target) { return Get(target).Require<Image>().GetSprite(); }
  static std::string LastReason(std::string_view event) { return Tracked(event).back()["reason"]; }
};

TEST_F(MultipleGameTest, ACoolDownRunsFromTheStartAndThenFromEachClose) {
  LaunchDemo(R"({"entrances": {"Offline": false},
                 "rounds": {"multiple": {"beginCountdown": 30, "playCountdown": 20, "perDay": 2, "freePerDay": 2,
                                         "scenes": ["daverevi__card"]}}})");
  // Returns the answer that Show gives before it returns; the list is cleared first so that an
  // older call cannot pass for it.
  const auto ask = [&] {
    host->calls.clear();
    QBSDK::Multiple::Show(host);
    return host->calls.back();
  };
  const auto win = [&] {
    Wait(.6);
    Tap("OpenBtn");
    AwaitSettleDialog();
    Tap("btn_close2");
  };
  // The first cool-down of 30 s counts from the start, and the launch has used up part of it.
  // Subtracting the clock's time makes the first question fall at 29 s and the next at 31 s.
  Wait(29 - Clock::Inst().Time());
  EXPECT_EQ(ask(), "OnFailed(TimeNotEnough)");
  Wait(2);
  EXPECT_EQ(ask(), "OnShow");

  // Refuses the request for the following round, not the play that is about to start. After the
  // win there is no round to show, and that is reported ahead of the cool-down that is also
  // running.
  Refuse(kBegin, "multiple");
  win();
  AwaitReplies();
  SetReplyHook({});
  EXPECT_EQ(ask(), "OnFailed(NetError)") << "and fetches the round again";
  // 19 s and a further 1.1 s lie on either side of the 20 s between plays, counted from the close.
  Wait(19);
  EXPECT_EQ(ask(), "OnFailed(TimeNotEnough)");
  Wait(1.1);
  EXPECT_EQ(ask(), "OnShow");

  win();
  AwaitReplies();
  const auto begun = Sent(kBegin, "multiple").size();
  // Two wins use up the two plays of the day. The answer is then ServerNo, and no further begin
  // request goes out, as the unchanged count shows.
  EXPECT_EQ(ask(), "OnFailed(ServerNo)");
  AwaitReplies();
  EXPECT_EQ(LastReason("multiple_touchoff"), "没有场景可触发");
  EXPECT_EQ(Sent(kBegin, "multiple").size(), begun);

  Background(12 * 3600);
  AwaitReplies();
  EXPECT_EQ(ask(), "OnShow") << "a new day brings new plays, and the night counts towards the cool-down";
}

TEST_F(MultipleGameTest, TheNamesInTheRoundChooseTheGames) {
  struct Case {
    const char* extensions;
    std::vector<std::string> views, calls;
  };
  // A suffix after the name does no harm. "Auto" needs its capital letter, since "daverevi__auto"
  // opens nothing, while "CARD2" in capitals still opens the card. A box that opens first turns
  // the names after it away with one failure, and a round without names makes no call at all.
  const std::vector<Case> cases{
      {R"({"daverevi__Auto_1": {}})", {"BoxGameView"}, {"OnOpen", "OnShow"}},
      {R"({"daverevi__auto": {}, "Daverevi__CARD2": {}})", {"CardGameView"}, {"OnShow"}},
      {R"({"daverevi__pickone": {}, "daverevi__card": {}})", {"PickOneGameView", "CardGameView"}, {"OnShow", "OnShow"}},
      {R"({"daverevi__Auto": {}, "daverevi__Auto2": {}, "slots": {}})",
       {"BoxGameView"},
       {"OnOpen", "OnShow", "OnFailed(UIAbstacle)"}},
      {"null", {}, {}},
  };
  Serve(kCard);
  for (const auto& [extensions, views, calls] : cases) {
    host->calls.clear();
    Name(extensions);
    Show();
    EXPECT_EQ(BaseView::CheckView({"BoxGameView", "PickOneGameView", "CardGameView", "GameSlotView"}), views)
        << extensions;
    EXPECT_EQ(host->calls, calls) << extensions;
    // A window left open would turn the next case away, and a reply still under way could replace
    // the names that case sets.
    QBSDK::Multiple::Remove();
    AwaitReplies();
  }
}

TEST_F(MultipleGameTest, AFurtherCodeIsPreloadedAndItsCloseGoesToTheLatestRequest) {
  // Set before the SDK starts, because the further codes are fetched during the launch. "multiple"
  // is listed although it is fetched anyway, and must still be requested only once.
  beforeSdk = [] { SDKConfigSetting::Instance().multipleGameCodes = {"multiple", "bonus"}; };
  LaunchDemo(R"({"rounds": {"bonus": {"kind": "multiple", "playsPerScene": 1, "scenes": ["daverevi__card"]}}})");
  EXPECT_EQ(Sent(kBegin, "multiple").size(), 1);

  const auto latest = std::make_shared<RecordingDelegate>();
  QBSDK::Multiple::Show("bonus", host);
  // This request is refused because the window is already up, yet its delegate replaces the first
  // one and receives the close. The Remove that follows names no code and leaves the bonus window
  // standing.
  QBSDK::Multiple::Show("bonus", latest);
  QBSDK::Multiple::Remove();
  Wait(.6);
  Tap("CardGameView/closebtn");
  AwaitReplies();
  EXPECT_THAT(host->calls, ElementsAre("OnShow"));
  EXPECT_THAT(latest->calls, ElementsAre("OnFailed(UIAbstacle)", "OnDestroy(UserClose)"));
  EXPECT_EQ(Tracked("bonus_card_palyableui_nothanksclick").size(), 1);
  // One request from the launch and one for the round after this play.
  EXPECT_EQ(Sent(kBegin, "bonus").size(), 2);
}

TEST_F(MultipleGameTest, ASpinUnderAFurtherMultipleCodeCountsItsOwnPlays) {
  beforeSdk = [] { SDKConfigSetting::Instance().multipleGameCodes = {"multiple__2"}; };
  LaunchDemo(R"({"rounds": {"multiple__2": {"kind": "multiple", "playsPerScene": 2, "scenes": ["slot"]}}})");
  QBSDK::Multiple::Show("multiple__2", host);
  Wait(1);
  // The plays belong to the full code, suffix included: its round grants two per scene, and none
  // is used yet.
  EXPECT_EQ(TextOf("tipleft"), "Left times 2/2");
  EXPECT_FALSE(Sees("btnclose"));
}

TEST_F(MultipleGameTest, TheCardSurvivesMissedVideosAndARefusalAndPaysOnce) {
  Serve(kCard, R"(, "freePerDay": 0)");
  Show();
  // Without free plays the button carries the video mark, and the way to refuse appears only
  // later.
  EXPECT_TRUE(Sees("OpenBtn/video") && !Sees("NothanksBtn"));
  // Both endings leave the card playable and closable, but only the failed video is tracked as a
  // completion with a reason.
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail}) {
    SetAds(ending);
    Tap("OpenBtn");
    Wait(kAdSeconds);
    EXPECT_TRUE(CanTap("NothanksBtn") && CanTap("CardGameView/closebtn")) << EnumName(ending);
  }
  EXPECT_EQ(Tracked("multiple_card_palyableui_complete").size(), 1) << "a skipped video is no failure";

  SetAds(AdEnding::reward);
  // The video has been watched, but the request that ends the round is refused. The card then
  // offers a retry and still lets the player leave.
  Refuse(kEnd);
  Tap("BoxBtn");
  Wait(kAdSeconds);
  EXPECT_EQ(LastReason("multiple_card_palyableui_complete"), "网络错误");
  EXPECT_TRUE(Sees("CardGameView/retry") && CanTap("NothanksBtn"));

  SetReplyHook({});
  SetAds(AdEnding::none);
  TakeEvents();
  // Holding the network keeps the first click's request pending while the second click arrives.
  // Both go straight to the handler, so the window itself has to ignore the repeat.
  Http::Inst().SetMode(NetMode::Hold);
  Button& open = Get("OpenBtn").Require<Button>();
  open.onClick();
  open.onClick();
  Http::Inst().SetMode(NetMode::On);
  AwaitSettleDialog();
  SetAds(AdEnding::reward);
  Tap("btn_double");
  Wait(4);
  Tap("btn_claim");
  // 200 for the prize and 200 for doubling it. A second payout for the extra click would push the
  // total above 400.
  EXPECT_EQ(Server().Books().coins, 400);
  EXPECT_THAT(host->calls,
              ElementsAre("OnShow", "OnSettleCompleted", "OnDoubleCompleted", "OnDestroy(SettleComplete)"));
  EXPECT_THAT(TakeEventNames("multiple"),
              ElementsAre("multiple_card_palyableui_adclick", "multiple_card_palyableui_complete",
                          "multiple_card_settleui_uidisplay", "multiple_settleui_uidisplay",
                          "multiple_card_settleui_double_click", "multiple_card_settleui_double_uidisplay",
                          "multiple_settleui_double_uidisplay", "multiple_card_settleui_double_complete"));
}

TEST_F(MultipleGameTest, APickStandsAfterAFailureAndThatBoxOpens) {
  Serve(kPickOne, R"(, "freePerDay": 0)");
  Show();
  SetAds(AdEnding::fail);
  Tap("BtnBox_2");
  Wait(kAdSeconds);
  EXPECT_EQ(LastReason("multiple_pickone_palyableui_complete"), "广告加载失败");
  SetAds(AdEnding::reward);
  Refuse(kEnd);
  Tap("BtnBox_2");
  Wait(kAdSeconds);
  // A refused request does not free the choice: the other boxes stay locked, and the picked one
  // can be opened again without another video.
  EXPECT_FALSE(CanTap("BtnBox_0") || CanTap("BtnBox_1"));
  EXPECT_TRUE(CanTap("NothanksBtn"));
  EXPECT_FALSE(Sees("BtnBox_2/video")) << "the video has paid";

  SetReplyHook({});
  // A touch on the screen where a locked box lies; it must not change the pick.
  Touch(PixelOf(Get("BtnBox_0")));
  Tap("BtnBox_2");
  // Lands within the opening animation, when the window can be neither refused nor closed. The
  // settle dialog follows within the next .3 s.
  Wait(2.2);
  EXPECT_FALSE(Sees("BoxSettleView") || Sees("NothanksBtn") || CanTap("PickOneGameView/closebtn"));
  EXPECT_EQ(SpriteOf("BoxRoot/open"), Assets::Load<Sprite>("PickOneGameView/Texture/open_2"));
  EXPECT_EQ(PixelOf(Get("BtnBox_2")), PixelOf(Get("BoxRoot")));
  EXPECT_EQ(Get("BtnBox_0").Scale().x, 0) << "its wobble must not bring it back";
  Wait(.3);
  EXPECT_TRUE(Sees("BoxSettleView") && !Sees("PickOneGameView"));
}

TEST_F(MultipleGameTest, ARoundWithoutAnAwardStillReachesTheSettleDialog) {
  Serve(kPickOne);
  Show();
  // The reply holds a round but no award. The play still has to run through the dialog to its
  // normal end, so that the host hears OnDestroy.
  Answer(kEnd, R"({"adv": {}})");
  Tap("BtnBox_1");
  AwaitSettleDialog();
  Tap("btn_claim");
  EXPECT_EQ(host->calls.back(), "OnDestroy(SettleComplete)");
}

TEST_F(MultipleGameTest, APickRemovedAtAnyMomentCreditsWhatWasWon) {
  Serve(kPickOne, R"(, "freePerDay": 0)", R"([{"props": 1}])");
  // During the video, the request, the glide, the flourish and the last look.
  for (const double moment : {.5, 1.1, 1.2, 2.0, 3.0}) {
    Show();
    // For 1.1 s the request is held, so that the removal falls while it is pending. The network is
    // released afterwards and the reply arrives without a window.
    Http::Inst().SetMode(moment == 1.1 ? NetMode::Hold : NetMode::On);
    Tap("BtnBox_0");
    Wait(moment);
    QBSDK::Multiple::Remove();
    Http::Inst().SetMode(NetMode::On);
    Wait(4);
    EXPECT_FALSE(Sees("PickOneGameView") || Sees("BoxSettleView")) << moment;
    // Both counts run on over the rounds, so each end request sent so far must have credited
    // exactly one prop. Five rounds give four, since the one removed during its video sent none.
    EXPECT_EQ(props.size(), Sent(kEnd).size()) << moment;
  }
  EXPECT_EQ(props.size(), 4);
}

struct SceneCase {
  // The code goes into the scenario, the name is what the settle event reports as view_type, and
  // the view is the window's name. Code and name differ only for the auto game, in one capital
  // letter.
  const char *code, *name, *view;
  /// What starts a play (none: it is scratched), and what refuses it.
  const char *play, *refuse;
  /// Where the window itself shows the prop, if it does.
  const char* prop = nullptr;
  const char* prizes = R"([{"props": 1}])";
};

// Found by GoogleTest through the type's namespace. The text also becomes the suffix of each
// test's name, so codes must be unique and consist of letters, digits and underscores.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.code; }

class MultipleSceneTest : public MultipleGameTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(MultipleSceneTest, ThePropThatIsShownIsCredited) {
  const SceneCase& scene = GetParam();
  constexpr int kRounds = 4;
  // Eight free plays cover the four rounds, so no video comes between the tap and the prize.
  Serve(scene.code, R"(, "freePerDay": 8)", scene.prizes);
  for (int round = 0; round < kRounds; ++round) {
    Show();
    Wait(1);
    if (scene.play) {
      Tap(scene.play);
    } else {
      // Three strokes across the width at different heights uncover the scratch card.
      for (const float y : {480.f, 670.f, 860.f}) Drag({60, y}, {690, y}, .2);
    }
    SpritePtr shown;
    // Samples the window's prop at each poll and stops once the dialog is up, so "shown" keeps the
    // last sprite seen before it. That one is compared with the icon of the prop really credited.
    ASSERT_TRUE(WaitUntil([&] {
      if (Sees("BoxSettleView")) return true;
      if (scene.prop) shown = SpriteOf(scene.prop);
      return false;
    }));
    Wait(3.1);
    ASSERT_EQ(props.size(), round + 1);
    const SpritePtr credited = QBPropConfig::Instance().FindPrpoInfo(std::to_string(props.back().first)).icon;
    EXPECT_EQ(SpriteOf("BoxSettleView/Icon"), credited);
    EXPECT_TRUE(!scene.prop || shown == credited);
    Tap("btn_close2");
    Wait(1.1);
    // Some windows remain after the dialog and some are gone, so the refusal is tapped only if
    // there is something to refuse. The wait leaves room for an ad that may follow.
    if (Sees(scene.view)) Tap(scene.refuse);
    Wait(kAdSeconds);
  }
  EXPECT_EQ(Sent(kEnd, "multiple").size(), kRounds);
  EXPECT_THAT(Tracked("multiple_settleui_uidisplay").back(), Contains(Pair("view_type", scene.name)));
}

TEST_P(MultipleSceneTest, TheSecondRefusalEarnsAnInterstitialAndRemoveClosesIt) {
  const SceneCase& scene = GetParam();
  Serve(scene.code, R"(, "freePerDay": 0, "pacing": {"begin": 2})", scene.prizes);
  // With the pacing at 2, the first refusal just closes the window and the second also plays an
  // interstitial, whose end is the last call the host receives.
  for (const char* last : {"OnDestroy(UserClose)", "OnInsFinish"}) {
    Show();
    // The refusal is held back at first and can be tapped 2.5 s later.
    EXPECT_FALSE(Sees(scene.refuse));
    Wait(2.5);
    Tap(scene.refuse);
    Wait(kAdSeconds);
    EXPECT_EQ(host->calls.back(), last);
    EXPECT_FALSE(Sees(scene.view) || AdAdapter::bannerPlaying());
  }

  // The banner has to start with the window and end with it, on a removal as well as on a refusal,
  // and no round may have been ended on the server.
  Show();
  EXPECT_TRUE(Sees(scene.view) && AdAdapter::bannerPlaying());
  QBSDK::Multiple::Remove();
  Wait(4);
  EXPECT_FALSE(Sees(scene.view) || AdAdapter::bannerPlaying());
  // The box pop-up is removed without a word.
  EXPECT_EQ(host->calls.back(), std::string(scene.view) == "BoxGameView" ? "OnShow" : "OnDestroy(DeveloperClose)");
  EXPECT_THAT(Sent(kEnd), IsEmpty());
}

TEST_P(MultipleSceneTest, ALinkBringsItAndLevelTimeWaitsForIt) {
  const SceneCase& scene = GetParam();
  LaunchPuzzle(SaveAtLevel(3), fmt::format(R"({{"player": {{"rewardUser": false}}, "entrances": {{"Multiple": true}},
      "rounds": {{"multiple": {{"scenes": ["{}"], "beginCountdown": 0, "freePerDay": 0}}}}}})",
                                           scene.code));
  Wait(2);
  ASSERT_TRUE(LinkOnePair());
  Wait(3.5);
  // The board's time must stand still while the window is up and go on once it is refused.
  EXPECT_TRUE(ReadBoard().paused);
  Tap(scene.refuse);
  Wait(2);
  EXPECT_FALSE(ReadBoard().paused);
  ASSERT_TRUE(LinkOnePair());
  EXPECT_FALSE(Sees(scene.view)) << "the cool-down runs";
}

// Scratch has no play button, hence the null there. Slot and roulette give their prizes an id; the
// other scenes use the default prize.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MultipleSceneTest,
    testing::Values(SceneCase{"daverevi__autogame", "daverevi__Autogame", "BoxGameView", "btn_free", "btn_close"},
                    SceneCase{kPickOne, kPickOne, "PickOneGameView", "BtnBox_1", "NothanksBtn", "BoxRoot/reward"},
                    SceneCase{kCard, kCard, "CardGameView", "OpenBtn", "NothanksBtn"},
                    SceneCase{"scratch", "scratch", "ScratchGameView", nullptr, "btnclose", "rewards/cashicon"},
                    SceneCase{"slot", "slot", "GameSlotView", "btnspin", "btnclose", nullptr,
                              R"([{"id": 4, "props": 1}])"},
                    SceneCase{"roulette", "roulette", "GameWheelView", "btnspin", "btnclose", "turnTable/icon",
                              R"([{"id": 1, "props": 1}])"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace test
