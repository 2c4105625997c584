/*
 * Plays the scratch-card game through its public entry points and checks what the player sees,
 * what the host hears, what is tracked and what the test server has booked. A test launches the
 * demo with a scenario, usually through Offer, then opens the page, rubs the front card, waits for
 * the settle dialog and claims, which brings on the next card. Two card nodes take turns on the
 * page, so the helpers look up the front one afresh instead of keeping it. The host's calls and
 * the credited props pile up over a test, so later expectations include earlier steps unless the
 * test empties the list.
 */
#include <set>

#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "sdk/games/scratch/EraseProgress.h"
#include "sdk/games/scratch/ScratchGameController.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kEnd = "/game/event/end";

class ScratchGameTest : public SdkTest {
 protected:
  static ScratchGameController& Controller() { return *Global::GetController<ScratchGameController>(); }

  /// `rules` are the members of the round's scenario.
  void Offer(std::string_view rules) {
    // In a fmt pattern doubled braces stand for single ones, and the `{}` in the middle takes the
    // rules: `"video": false` becomes {"rounds": {"scratch": {"video": false}}}.
    LaunchDemo(fmt::format(R"({{"rounds": {{"scratch": {{{}}}}}}})", rules));
    Controller().RegisterActivityComplete([this] { ++finished; });
    // Taken only to discard what the launch tracked, so that a test reads its own events.
    TakeEvents();
  }
  // The round's begin request is made here, so a refusal or a canned answer for it has to be set
  // up before this call.
  void Open() {
    QBSDK::Scratch::Show(host);
    Wait(1);
  }
  /// The card that is drawn last.
  Node& Front() {
    // The node with the higher sibling index covers the other. The two swap as cards are played,
    // so a reference held across a claim may point to the card underneath.
    Node &first = Get("CoverPage/rewards"), &second = Get("CoverPage/rewards1");
    return first.SiblingIndex() > second.SiblingIndex() ? first : second;
  }
  std::string Prize() { return TextOf(Front().Name() + "/rewardcontent"); }
  float Scratched() { return Front().At<EraseProgress>("cover").GetProgress(); }
  // Three strokes across the card at heights 190 apart, enough to finish it. It returns without
  // waiting for the settle dialog; Win does that.
  void Rub() {
    for (const float y : {480.f, 670.f, 860.f}) Drag({60, y}, {690, y}, .2);
  }
  void Win() {
    Rub();
    // A failing ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView"); }));
    // The button that declines a doubling appears after three seconds. Claim needs it when a
    // doubling is on offer.
    Wait(3.1);
  }
  void Claim() {
    // btn_claim is there when nothing is left to double; otherwise the player takes the plain
    // award through btn_close2.
    Tap(Sees("btn_claim") ? "btn_claim" : "btn_close2");
    Wait(1.1);
  }

  int finished = 0;
};

// Two cards a day with one of them free: the first can be scratched at once, the second waits
// behind a video.
TEST_F(ScratchGameTest, CardAfterCardUntilNoneIsLeft) {
  Offer(R"("perDay": 2, "freePerDay": 1, "prizes": [{"coins": 80}])");
  Open();
  EXPECT_TRUE(Sees("finger") && AdAdapter::bannerPlaying());
  EXPECT_EQ(Prize(), "80");
  EXPECT_EQ(TextOf("buttomTip/left"), "2");
  Win();
  Tap("btn_double");
  Wait(4);
  // Doubling pays but does not finish the card; the completion callback comes with the claim.
  EXPECT_EQ(finished, 0);
  Claim();
  EXPECT_EQ(finished, 1);

  Rub();
  EXPECT_EQ(Scratched(), 0) << "the second card is locked";
  Tap("btnunlock");
  Wait(kAdSeconds);
  Win();
  Claim();
  EXPECT_EQ(TextOf("buttomTip/left"), "0");
  // No card is left, so the lock must stay even after the time a video takes.
  Tap("btnunlock");
  Wait(kAdSeconds);
  EXPECT_TRUE(Sees("LockPage"));
  Tap("btnclose");

  EXPECT_FALSE(Sees("ScratchGameView") || AdAdapter::bannerPlaying());
  // 80 for the first card, 80 more for its doubling and 80 for the second card make 240, on the
  // client as on the server.
  EXPECT_EQ(LoginUserInfo::Coins(), 240);
  EXPECT_EQ(Server().Books().coins, 240);
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnSettleCompleted", "OnDoubleCompleted", "OnSettleCompleted",
                                       "OnDestroy(UserClose)"));
  // Index 1 is the dialog of the second card, hence level 2.
  EXPECT_EQ(Tracked("scratcher_settleui_uidisplay").at(1),
            (StringMap{{"ad_need", "1"}, {"result", "1"}, {"level", "2"}}));
  // The lock was tapped twice but one unlockclick is expected: the tap with no card left is not
  // tracked.
  EXPECT_THAT(TakeEventNames("scratcher_scratchpage"),
              ElementsAre("scratcher_scratchpage_uidisplay", "scratcher_scratchpage_complete",
                          "scratcher_scratchpage_unlockclick", "scratcher_scratchpage_complete",
                          "scratcher_scratchpage_colse"));
}

TEST_F(ScratchGameTest, TenCardsHaveTenThemesAndEachPaysThePropThatItShows) {
  Offer(R"("video": false, "doubled": 0, "prizes": [{"props": 2}])");
  Open();
  std::set<std::string> themes;
  for (int card = 0; card < 10; ++card) {
    // The cover's sprite name is also the stem of the icon names, which lets the loop work out the
    // icons to expect.
    const std::string theme = Front().At<Image>("cover").GetSprite()->name;
    themes.insert(theme);
    std::map<std::string, int> icons;
    for (int i = 0; i < 9; ++i) {
      const Image& icon = Front().At<Image>(fmt::format("item_{}/icon", i));
      // An icon with a material is counted under its own key, so a winning icon drawn grey would
      // not pass. The nine cells split into 3 + 2 + 2 + 2.
      ++icons[icon.GetSprite()->name + (icon.material ? " grey" : "")];
      if (icon.material) {
        EXPECT_EQ(icon.GetNode().LocalPosition(), Vec2(0)) << "an earlier card's bounce has left it aside";
      }
    }
    EXPECT_THAT(icons, ElementsAre(Pair(theme + "01", 3), Pair(theme + "02 grey", 2), Pair(theme + "03 grey", 2),
                                   Pair(theme + "04 grey", 2)));

    // Despite its name the call must return the prop that this card already shows; a fresh draw
    // would match neither the icon nor the id paid below.
    const auto prop = QBPropConfig::Instance().GetRandomPropInfo("scratch", false);
    EXPECT_EQ(Front().At<Image>("middleDownTip/cashicon").GetSprite(), prop.icon);
    Win();
    Claim();
    // Emptying the list while reading it leaves the next pass with its own payment alone.
    EXPECT_THAT(std::exchange(props, {}), ElementsAre(Pair(prop.id, 2)));
  }
  // A set drops repeats, so ten entries after ten cards mean that no theme came twice.
  EXPECT_EQ(themes.size(), 10);
}

TEST_F(ScratchGameTest, ARoundOfTheDispatcherCountsItsOwnCardsAndKeepsItsOwnProp) {
  LaunchDemo(R"({"everyRound": {"video": false},
                 "rounds": {"multiple": {"scenes": ["scratch"], "playsPerScene": 2}, "scratch": {"prizes": [{"props": 1}]}}})");
  // Begins the round under the dispatcher's name and hands its record straight to the controller,
  // without QBSDK::Scratch.
  ServerNet::Inst().BeginGame("multiple", [&](const ExcitationRewardRes& res) {
    Controller().Show(std::make_shared<BIDataSource>("multiple"), res.data.adv, host);
  });
  Wait(1);
  EXPECT_FALSE(Sees("btnclose"));
  // The count is playsPerScene, 2, and falls to 1 after the first claim.
  EXPECT_EQ(TextOf("buttomTip/left"), "2");
  // The prop is kept under the name of the data source, so it is looked up as "multiple" although
  // the scene is a scratch card.
  ASSERT_TRUE(QBPropConfig::Instance().getDic.contains("multiple"));
  const int shown = QBPropConfig::Instance().GetRandomPropInfo("multiple", false).id;
  Win();
  Claim();
  EXPECT_THAT(props, ElementsAre(Pair(shown, 1)));
  EXPECT_EQ(TextOf("buttomTip/left"), "1");
  // The close button, absent at the start, is there after the first card. That it can be tapped
  // shows the page has outlived this call.
  QBSDK::Scratch::Remove();
  EXPECT_TRUE(CanTap("btnclose")) << "only the dispatcher removes its round";
}

TEST_F(ScratchGameTest, ARefusalOpensNothing) {
  LaunchDemo(R"({"entrances": {"Scratcher": false}})");
  Open();
  EXPECT_EQ(Tracked("scratcher_touchoff").at(0), (StringMap{{"result", "0"}, {"reason", "不是激励用户或者强制隐藏"}}));
  LaunchDemo(R"({"entrances": {"Scratcher": true}})");
  Refuse("/game/event/begin", "scratch");
  Open();
  EXPECT_FALSE(Sees("ScratchGameView"));
  // One list covers both launches: the closed entrance gives ServerNo, the refused begin request
  // NetError.
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(ServerNo)", "OnFailed(NetError)"));
}

TEST_F(ScratchGameTest, AMissedVideoKeepsTheLockAndARefusedEndOffersTheCardAgain) {
  Offer(R"("freePerDay": 0, "prizes": [{"coins": 80}, {"coins": 200}])");
  Open();
  // The rewarded ending has to come last, as it opens the lock that each pass starts from.
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail, AdEnding::reward}) {
    ASSERT_TRUE(Sees("LockPage"));
    SetAds(ending);
    Tap("btnunlock");
    Wait(kAdSeconds);
  }
  EXPECT_EQ(Tracked("scratcher_scratchpage_complete").size(), 2) << "two for the failure, none for the skip";

  const std::string prize = Prize();
  // The same prize is offered again, so its text cannot tell the new card from the old one; the
  // address of the front node can.
  const Node* refused = &Front();
  Refuse(kEnd);
  Rub();
  // This tap falls while the card is being settled and must not close the page: OnDestroy is
  // expected once, from the later tap.
  Tap("btnclose");
  ASSERT_TRUE(WaitUntil([&] { return &Front() != refused; }));
  EXPECT_EQ(Prize(), prize);
  EXPECT_EQ(Sent(kEnd).size(), 1);
  EXPECT_EQ(finished, 0);
  Tap("btnclose");
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnDestroy(UserClose)"));
}

TEST_F(ScratchGameTest, NothingIsScratchedThroughAnotherWindowOrWhilePaused) {
  Offer(R"("video": false)");
  Open();
  Controller().SetPause(true);
  Rub();
  Controller().SetPause(false);
  Tap("btnrule");
  Wait(1);
  // Repeats the middle stroke of Rub with the rules window open. The one check below covers both
  // attempts, as a stroke that got through while paused would still count.
  Drag({60, 670}, {690, 670}, .2);
  EXPECT_EQ(Scratched(), 0);
}

TEST_F(ScratchGameTest, AMissingOrBrokenRecordLeavesAWayOut) {
  Offer(R"("video": false)");
  // The scratch extension is cut-off JSON. The host hears of a failure, yet the page opens and can
  // be closed.
  Answer("/game/event/begin", R"({"adv": {"total": 3, "extensions": {"scratch": "{"}}})", "scratch");
  Open();
  Tap("btnclose");
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(Unknown)", "OnShow", "OnDestroy(UserClose)"));

  Answer("/game/event/begin", R"({"adv": {"total": 3}})", "scratch");
  Open();
  EXPECT_EQ(Prize(), "?");
  Win();
}

TEST_F(ScratchGameTest, RemovedAtAnyMomentItPaysWhatWasWonAndNoMore) {
  Offer(R"("video": false, "prizes": [{"props": 1}])");
  // `paid` is the total since the start of the test, because requests and props pile up. The
  // network is turned on only after the removal, so a held reply arrives when the page is gone.
  const auto removeAndExpect = [&](std::size_t paid) {
    QBSDK::Scratch::Remove();
    Http::Inst().SetMode(NetMode::On);
    Wait(5);
    EXPECT_FALSE(Sees("ScratchGameView") || Sees("BoxSettleView"));
    EXPECT_EQ(host->calls.back(), "OnDestroy(DeveloperClose)");
    EXPECT_EQ(Sent(kEnd).size(), paid);
    EXPECT_EQ(props.size(), paid);
  };

  Open();
  Rub();
  removeAndExpect(0);

  Open();
  // Held only once the page is open, so the begin request is answered and the end request is the
  // one left waiting.
  Http::Inst().SetMode(NetMode::Hold);
  Rub();
  Wait(6);
  removeAndExpect(1);

  Open();
  Win();
  // Removed right after the claim: the total grows by this card's own payment and no more.
  Tap("btn_close2");
  removeAndExpect(2);
}

TEST_F(ScratchGameTest, ItIsUnveiledInTheGameAndThenOpensFromTheIconBar) {
  HXGame::GameJsonData save = SaveAtLevel(2);
  save.cards = 0;
  save.slots = save.wheel = 1;
  LaunchPuzzle(save, R"({"entrances": {"Bubble": false, "Float": false, "Multiple": false}})");
  ASSERT_TRUE(LinkOnePair() && LinkOnePair());
  // The first pass enters through the unveiling, the second through the icon bar; both must stop
  // the level clock in the same way.
  for (const char* icon : {"NewCard", "SDKView/m_Card"}) {
    ASSERT_TRUE(WaitUntil([&] { return CanTap(icon); })) << icon;
    Tap(icon);
    Wait(1);
    // Read with the page open: the value must hold through win and claim, and fall again only
    // after the page is closed.
    const int seconds = ReadBoard().seconds;
    Win();
    Claim();
    EXPECT_EQ(ReadBoard().seconds, seconds);
    Tap("btnclose");
    Wait(3);
    EXPECT_LT(ReadBoard().seconds, seconds);
  }
}

}  // namespace
}  // namespace test
