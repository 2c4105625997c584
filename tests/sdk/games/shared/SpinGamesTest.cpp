/*
 * Runs the slot machine and the wheel through one set of tests, since both follow the same series
 * rules for counting, paying, reporting and closing. A table row holds the names and functions in
 * which the games differ, and the fixture builds event names and picks the controller from it.
 * Tests start by launching the demo or a puzzle with a scenario, open the window, and then compare
 * the texts on screen, the requests, the tracked events and the host's calls. Claim waits for the
 * settle dialog to go, so it has to come before the next tap on the window.
 */
#include "engine/net/Http.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/games/shared/MultipleGameModel.h"
#include "sdk/games/slot/GameSlotController.h"
#include "sdk/games/wheel/GameWheelController.h"
#include "tests/sdk/games/shared/SpinTest.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

struct SpinGame {
  const char *code, *view, *entrance, *family, *page, *barIcon, *newIcon;
  void (*show)(const ViewDelegarePtr&);
  void (*close)();
};

// The code doubles as the test's suffix, so it must remain a valid and unique test name.
void PrintTo(const SpinGame& game, std::ostream* out) { *out << game.code; }

constexpr SpinGame kGames[] = {{"slot", "GameSlotView", "Slot", "luckySlots", "slotspage", "m_Slots", "NewSlots",
                                QBSDK::Slot::Show, QBSDK::Slot::Close},
                               {"roulette", "GameWheelView", "Turntable", "Turntable", "turntablepage", "m_Wheel",
                                "NewWheel", QBSDK::Turntable::Show, QBSDK::Turntable::Close}};

class SpinGames : public SpinTest, public testing::WithParamInterface<SpinGame> {
 protected:
  void Open(std::string_view rules) {
    Offer(game.code, rules);
    // A listener counts from the next opening, so it is registered after the launch and before the
    // window is shown.
    Controller().RegisterActivityComplete([this] { ++counted; });
    Reopen();
  }
  void Reopen() {
    game.show(host);
    Wait(.6);
  }
  [[nodiscard]] SeriesController& Controller() const {
    // The show function serves as the game's identity here and in the tests below, so the rows
    // must not share one.
    if (game.show == QBSDK::Slot::Show) return *Global::GetController<GameSlotController>();
    return *Global::GetController<GameWheelController>();
  }
  [[nodiscard]] std::string Event(std::string_view name) const { return fmt::format("{}_{}", game.family, name); }
  // For the slot, "spin" becomes luckySlots_slotspage_spin; for the wheel,
  // Turntable_turntablepage_spin.
  [[nodiscard]] std::string PageEvent(std::string_view name) const {
    return Event(fmt::format("{}_{}", game.page, name));
  }

  const SpinGame& game = GetParam();
  int counted = 0;
};

INSTANTIATE_TEST_SUITE_P(, SpinGames, testing::ValuesIn(kGames), testing::PrintToStringParamName());

TEST_P(SpinGames, SpinsAreWonDoubledAndUsedUp) {
  // Two spins a day with one free: the first needs no video and the second does, which the
  // button's video mark and the ad_need values below must both reflect.
  Open(R"("perDay": 2, "freePerDay": 1, "prizes": [{"coins": 60}])");
  EXPECT_TRUE(AdAdapter::bannerPlaying());
  EXPECT_EQ(TextOf("tipleft"), "Left times 2/2");
  EXPECT_FALSE(Sees("btnspin/video") || Sees("btnspin/finger"));
  Wait(3);
  EXPECT_TRUE(Sees("btnspin/finger"));

  // Only the first tap may take effect. While the game spins, a second spin and the close are
  // ignored, so one end request goes out and the window is still there to claim in.
  for (const char* button : {"btnspin", "btnspin", "btnclose"}) Tap(button);
  EXPECT_FALSE(Sees("btnspin/finger"));
  Claim();
  EXPECT_EQ(Sent(kEnd).size(), 1);
  EXPECT_EQ(TextOf("tipleft"), "Left times 1/2");
  EXPECT_TRUE(Sees("btnspin/video"));

  Tap("btnspin");
  AwaitSettleDialog();
  Wait(.6);
  Tap("btn_double");
  Wait(4);
  Claim();
  // The first spin pays 60 and the doubled second one 120, which makes 180 on both the server's
  // books and the client.
  EXPECT_EQ(Server().Books().coins, 180);
  EXPECT_EQ(LoginUserInfo::Coins(), 180);
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(TextOf("tipleft"), "Left times 0/2");

  // No spin is left, so this tap must add nothing: the host's list and the spin events below still
  // hold just two spins.
  Tap("btnspin");
  Tap("btnclose");
  EXPECT_FALSE(Sees(game.view) || AdAdapter::bannerPlaying());
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnSettleCompleted", "OnSettleCompleted", "OnDoubleCompleted",
                                       "OnDestroy(UserClose)"));
  EXPECT_THAT(Tracked(Event("touchoff")), ElementsAre(StringMap{{"result", "1"}}));
  for (const std::string& event : {PageEvent("spin"), Event("settleui_uidisplay")}) {
    EXPECT_THAT(Tracked(event),
                ElementsAre(StringMap{{"ad_need", "0"}, {"level", "1"}}, StringMap{{"ad_need", "1"}, {"level", "2"}}));
  }
  EXPECT_EQ(Tracked(Event("settleui_double_click")).size(), 1);
  EXPECT_EQ(Tracked(PageEvent("colse")).size(), 1);
}

TEST_P(SpinGames, ARefusalOpensNoWindow) {
  Offer(game.code, R"("perDay": 1)");
  Refuse(kBegin);
  Reopen();
  EXPECT_THAT(Toast(), StartsWith("Network error"));
  EXPECT_EQ(Tracked(Event("touchoff")).size(), 1);

  LaunchDemo(fmt::format(R"({{"entrances": {{"{}": false}}}})", game.entrance));
  Reopen();
  EXPECT_FALSE(Sees(game.view));
  // The host's list runs on across the second launch, so it holds both failures in order: the
  // refused begin request, then the entrance that is switched off.
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(NetError)", "OnFailed(ServerNo)"));
}

TEST_P(SpinGames, AMissedVideoOrARefusedSpinCostsNothing) {
  Open(R"("freePerDay": 0, "prizes": [{"coins": 60}])");
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail, AdEnding::none}) {
    SetAds(ending);
    Tap("btnspin");
    // For a skipped video no toast is expected, so this wait runs its full length before it
    // returns false.
    const bool toasted = WaitUntil([&] { return Toast().starts_with("Loading video failed"); }, kAdSeconds);
    EXPECT_EQ(toasted, ending != AdEnding::skip) << EnumName(ending);
    // The last toast has to be gone before the next ending is tried, or it would be taken for the
    // new one.
    Wait(3);
  }
  EXPECT_EQ(Tracked(PageEvent("complete")).size(), 4) << "twice for each failure, and a skip is none";
  EXPECT_THAT(Sent(kEnd), IsEmpty());

  SetAds(AdEnding::reward);
  Refuse(kEnd);
  Tap("btnspin");
  Wait(kAdSeconds);
  EXPECT_THAT(Toast(), StartsWith("Network error"));
  // The host hears that the settlement ended although it failed; the empty settled list is what
  // tells that nothing was paid.
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnSettleCompleted"));
  EXPECT_THAT(host->settled, IsEmpty());
  EXPECT_EQ(TextOf("tipleft"), "Left times 10/10");
  EXPECT_EQ(counted, 0);

  // The refusal is lifted and videos are made unavailable, so this spin can only succeed on the
  // video watched before the refused request.
  SetReplyHook({});
  SetAds(AdEnding::none);
  Tap("btnspin");
  Claim();
  EXPECT_EQ(LoginUserInfo::Coins(), 60) << "the video that was watched still counts";
}

TEST_P(SpinGames, AWindowRemovedInMidSpinStillCreditsItsPropOnce) {
  Open(R"("video": false, "prizes": [{"id": 4, "props": 2}])");
  // With Hold the reply arrives after the window is gone, with On it can come while the game is
  // still spinning. The prop must be credited once in both cases, and the list is cleared so that
  // each pass stands alone.
  for (const NetMode net : {NetMode::Hold, NetMode::On}) {
    props.clear();
    Http::Inst().SetMode(net);
    Tap("btnspin");
    Wait(1);
    game.close();
    Http::Inst().SetMode(NetMode::On);
    Wait(10);
    EXPECT_THAT(props, ElementsAre(Pair(_, 2)));
    EXPECT_FALSE(Sees(game.view) || Sees("BoxSettleView") || AdAdapter::bannerPlaying());
    Reopen();
  }

  // Removing another game's code must leave this window open; only its own code closes it, and the
  // host is told that the developer did so.
  Controller().Remove(eGameCode::multiple);
  EXPECT_TRUE(Sees(game.view));
  Controller().Remove(Controller().Game().code);
  EXPECT_FALSE(Sees(game.view));
  EXPECT_EQ(host->calls.back(), "OnDestroy(DeveloperClose)");
}

TEST_P(SpinGames, ADispatchedRoundCountsItsOwnSpinsAndPacesItsClose) {
  LaunchDemo(fmt::format(R"({{"rounds": {{"multiple": {{"scenes": ["{0}"], "video": false, "pacing": {{"begin": 1}}}},
                                          "{0}": {{"prizes": [{{"id": 3, "props": 1}}]}}}}}})",
                         game.code));
  BaseController dispatcher;
  auto& pacing = dispatcher.SetModel<MultipleGameModel>();
  // The dispatcher is played by hand: begin its round, record the pacing, then show the game with
  // that round's data. The callback holds references to locals, so it has to run before the test
  // returns.
  ServerNet::Inst().BeginGame("multiple", [&](const ExcitationRewardRes& res) {
    pacing.RecordSettings("multiple", res.data.adv);
    Controller().Show(std::make_shared<BIDataSource>("multiple"), res.data.adv, host);
  });
  Wait(2.9);
  // The game's own default is 10 spins, as seen above, so 2 shows that the dispatched round keeps
  // its own count.
  EXPECT_EQ(TextOf("tipleft"), "Left times 2/2");
  EXPECT_FALSE(Sees("btnclose"));

  Tap("btnspin");
  Claim();
  EXPECT_EQ(Sent(kEnd, "multiple").size(), 1);
  EXPECT_EQ(TextOf("tipleft"), "Left times 1/2");
  if (game.show == QBSDK::Turntable::Show) {
    EXPECT_THAT(props, ElementsAre(Pair(3, 1))) << "the prop on the slice";
  }
  Tap("btnclose");
  Wait(kAdSeconds);
  // Begin is 1, so the first close already earns the interstitial, and its end is reported after
  // the window's OnDestroy.
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy(UserClose)", "OnInsFinish"));
}

TEST_P(SpinGames, ItIsUnveiledAndThenPlayedFromTheBarWhileLevelTimeStands) {
  HXGame::GameJsonData save = SaveAtLevel(3);
  // The cards and the other game are marked as already unveiled, which leaves this game as the one
  // whose icon is still to appear after the two pairs.
  save.cards = 1;
  (game.show == QBSDK::Slot::Show ? save.wheel : save.slots) = 1;
  LaunchPuzzle(save, fmt::format(R"({{"entrances": {{"Bubble": false, "Float": false, "Multiple": false}},
                                      "rounds": {{"{}": {{"prizes": [{{"coins": 60}}]}}}}}})",
                                 game.code));
  ASSERT_TRUE(LinkOnePair() && LinkOnePair());
  Wait(1);
  Tap(game.newIcon);
  Wait(1);
  Tap(fmt::format("{}/btnclose", game.view));
  Wait(1.5);

  Tap(game.barIcon);
  Wait(1);
  // Read while the window covers the board. The value must hold through the spin and the claim,
  // and fall only once the window is closed.
  const int seconds = ReadBoard().seconds;
  Tap("btnspin");
  Claim();
  Wait(2);
  EXPECT_EQ(ReadBoard().seconds, seconds);
  Tap(fmt::format("{}/btnclose", game.view));
  Wait(2);
  EXPECT_LT(ReadBoard().seconds, seconds);
}

TEST_P(SpinGames, OpenedFromTheBarItSpinsAtTheFirstTap) {
  HXGame::GameJsonData save = SaveAtLevel(3);
  save.cards = save.slots = save.wheel = 1;
  LaunchPuzzle(save, fmt::format(R"({{"entrances": {{"Bubble": false, "Float": false, "Multiple": false}},
                                      "rounds": {{"{}": {{"prizes": [{{"coins": 60}}]}}}}}})",
                                 game.code));
  Tap(game.barIcon);
  ASSERT_TRUE(WaitUntil([&] { return Sees(fmt::format("{}/btnspin", game.view)); }));
  // Drawn whole by then; a player who opened it on purpose goes straight for the button.
  Wait(.2);
  Touch(PixelOf(Get("btnspin")));
  // One touch is sent and the end request has to follow within a second, so a first tap that gets
  // swallowed fails here.
  EXPECT_TRUE(WaitUntil([&] { return !Sent(kEnd).empty(); }, 1));
}

}  // namespace
}  // namespace test
