/*
 * Plays the pieces activity against a scripted server, from the page with its bubbles, ring and
 * prize rows to the bubble that floats over the host or the puzzle. The reply to the begin request
 * carries the record the page is built from, and the end request settles a play and names what was
 * won. Tests shape the record through Scenario() or replace replies with Answer() and Refuse(),
 * then compare the pop-up, the credited props, the toasts and the tracked events. Replaced replies
 * stay in force until SetReplyHook({}) clears them, so their order matters.
 */
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "platform/standin/MailStandIn.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/wiring/LevelFlow.h"
#include "sdk/activities/fragment/DebrisDataManager.h"
#include "sdk/core/Core.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/config/QBPropConfig.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr const char* kBegin = "/game/event/begin";
constexpr const char* kEnd = "/game/event/end";
constexpr const char* kLimitToast = "You have played many times today, \nplease come back tomorrow!";
constexpr const char* kCoolDownToast = "Please take a break and come \nback later!";
constexpr const char* kFloatingBubble = "QBFragmentBubbleView/m_Item";

/// A reply's data with this activity record, and perhaps an amount won.
std::string Reply(std::string_view record, std::string_view amount = "0") {
  // Doubled braces print as single ones. The record lands in adv.extensions.pieces and the amount,
  // as text, in the total of the first reward.
  return fmt::format(R"({{"adv": {{"extensions": {{"pieces": {}}}, "rewards": [{{"total": "{}"}}]}}}})", record,
                     amount);
}

class FragmentTest : public SdkTest {
 protected:
  /// `rules` are members of the activity's scenario.
  static std::string Scenario(std::string_view rules) {
    return fmt::format(R"({{"player": {{"coins": 0}}, "rounds": {{"pieces": {{{}}}}}}})", rules);
  }
  /// The third cell of the ring always wins.
  static std::string SpinFor(std::string_view prize, int interval = 0) {
    // Weight 0 on the other seven cells leaves just index 2 to win, which the tests look up as
    // Cell2.
    const std::string_view other = R"({"coins": 1, "weight": 0})";
    return fmt::format(
        R"("spins": {{"interval": {2}, "perDay": 2, "prizes": [{0}, {0}, {1}, {0}, {0}, {0}, {0}, {0}]}})", other,
        prize, interval);
  }

  // Launches the demo anew, while ShowPage() keeps the running one with its used plays and
  // cool-downs.
  void OpenPage(std::string_view rules = {}) {
    LaunchDemo(Scenario(rules));
    ShowPage();
  }
  void ShowPage() {
    QBSDK::Fragment::Show(host);
    Wait(.5);
  }
  void Leave() {
    // Back merely asks; the page goes once m_Leave confirms it, and m_Stay would keep it open.
    Tap("m_Back");
    Wait(.3);
    Tap("m_Leave");
  }
  void ScrollToPrizes() {
    Get("Sheet").Require<ScrollView>().ScrollTo(Vec2(1));
    Wait(.1);
  }

  /// The amount on the pop-up, once it has come.
  std::string AwaitAward() {
    // A text instead of a failed assertion lets callers compare the result directly, as with
    // EXPECT_NE(Win(...), "no award").
    if (!WaitUntil([&] { return Sees("m_GetBtn"); })) return "no award";
    Wait(.3);
    return TextOf("Panel/m_Count");
  }
  std::string Win(std::string_view button) {
    Tap(button);
    // The amount has to be read before the tap below closes the pop-up.
    const std::string amount = AwaitAward();
    Tap("m_GetBtn");
    return amount;
  }
  void AwaitSettle() {
    // The event comes before the light has stopped, so a test can leave the page between the
    // settled win and its pop-up.
    ASSERT_TRUE(WaitUntil([&] { return !Tracked("Fragments_LuckySpin_getclick").empty(); }));
  }

  [[nodiscard]] SpritePtr PictureOf(std::string_view target) const { return Get(target).Require<Image>().GetSprite(); }
  [[nodiscard]] int PropOn(std::string_view target) const {
    for (const auto& prop : QBPropConfig::Instance().propInfos) {
      // Compares sprite handles, not pictures, so it relies on the page and the config sharing one
      // loaded sprite. -1 means that no prop has this icon.
      if (prop.icon == PictureOf(target)) return prop.id;
    }
    return -1;
  }
  [[nodiscard]] std::size_t Settles() const { return Sent(kEnd, "pieces").size(); }
};

TEST_F(FragmentTest, ThePageOpensFromThePuzzleAndHoldsItsTime) {
  LaunchPuzzle(SaveAtLevel(1));
  Wait(1);
  Tap("m_Prize");
  Wait(.5);
  const int seconds = ReadBoard().seconds;
  Wait(3);
  Tap("m_Back");
  Wait(.3);
  Tap("m_Stay");
  // Three seconds on the page and the answer to stay cost the level nothing; its clock goes on
  // after Leave().
  EXPECT_EQ(ReadBoard().seconds, seconds);

  Leave();
  Wait(2);
  EXPECT_FALSE(Sees("QBFragmentView"));
  EXPECT_LT(ReadBoard().seconds, seconds);
  EXPECT_THAT(Tracked("Fragments_time"), ElementsAre(ElementsAre(Pair("time", "5"))));
}

TEST_F(FragmentTest, TheHostHearsOfEachOutcomeOnce) {
  LaunchDemo(R"({"entrances": {"Fragment": false}})");
  QBSDK::Fragment::SetAutoOpenState(true);
  ShowPage();
  // With the entrance off, neither the automatic opening nor ShowPage() sends a request, yet the
  // host is told ServerNo.
  EXPECT_THAT(Sent(kBegin, "pieces"), IsEmpty());

  LaunchDemo("{}");
  Refuse(kBegin, "pieces");
  ShowPage();
  // A reply that arrives but holds no record counts as a failure, the second NetError in the list
  // below.
  Answer(kBegin, R"({"adv": {}})", "pieces");
  ShowPage();
  EXPECT_FALSE(Sees("QBFragmentView"));
  SetReplyHook({});
  ShowPage();
  Leave();
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(ServerNo)", "OnFailed(NetError)", "OnFailed(NetError)", "OnShow",
                                       "OnDestroy(UserClose)"));
}

TEST_F(FragmentTest, BubblesCollectPiecesUnderTheirCoolDownAndLimit) {
  OpenPage(R"("bubbles": {"interval": 5, "perDay": 2})");
  const SpritePtr headphones = PictureOf("PrizeRow/m_Image");
  // Kit/Gift is the picture shown when a prize has none of its own, so differing from it proves
  // that the real one was loaded.
  EXPECT_NE(headphones, Assets::Load<Sprite>("Kit/Gift"));
  EXPECT_EQ(PictureOf("Bubble0/m_Image"), headphones);

  TakeEvents();
  Tap("Bubble0");
  EXPECT_EQ(AwaitAward(), "x  1");
  EXPECT_NE(PictureOf("m_AccountItemView/m_Image"), Assets::Load<Sprite>("Kit/Gift"));
  EXPECT_TRUE(AdAdapter::bannerPlaying());
  Tap("m_GetBtn");
  EXPECT_FALSE(AdAdapter::bannerPlaying());
  EXPECT_THAT(TakeEventNames("Fragments"), ElementsAre("Fragments_BubbleofPuzzles_click", "Fragments_ad_finish_succes",
                                                       "Fragments_BubbleofPuzzles_getclick"));
  Wait(1);
  EXPECT_EQ(TextOf("m_CurrentCount"), "1");
  // One piece of the 30 that the headphones cost.
  EXPECT_FLOAT_EQ(Get("PrizeRow/m_Slider").Require<Image>().GetFill(), 1.f / 30);

  // One second after Bubble0 was played, so the cool-down of 5 is shared between bubbles. The four
  // seconds that follow complete it.
  Tap("Bubble1");
  EXPECT_EQ(Toast(), kCoolDownToast);
  Wait(4);
  EXPECT_EQ(Win("Bubble1"), "x  150");
  EXPECT_EQ(LoginUserInfo::Coins(), 150);
  Wait(1);
  // Both plays are used and the cool-down is running again; the limit is the reason given.
  Tap("Bubble5");
  EXPECT_EQ(Toast(), kLimitToast);
  EXPECT_EQ(Settles(), 2);

  Launch(24 * 3600);
  AwaitLogin();
  ShowPage();
  const int shown = PropOn("Bubble5/m_Image");
  Win("Bubble5");
  EXPECT_THAT(props, ElementsAre(Pair(shown, 1)));
  // The new day renews the plays but keeps the piece collected the day before.
  EXPECT_EQ(TextOf("m_CurrentCount"), "1");
}

TEST_F(FragmentTest, ASurpriseBecomesWhatTheServerSays) {
  OpenPage();
  const auto reveal = [&](std::string_view type, std::string_view amount) {
    // Clears the end reply of the previous call, so that ShowPage() starts from the scenario's own
    // answers.
    SetReplyHook({});
    ShowPage();
    Answer(kEnd, Reply(fmt::format(R"({{"reward": {{"type": "{}"}}}})", type), amount));
    Tap("Bubble3");
    const std::string shown = AwaitAward();
    Tap("m_GetBtn");
    return shown;
  };
  EXPECT_EQ(reveal("USD", "0.25"), "x  0.25");
  // The server's amount is shown for USD but not here: 7 still reads as 1. Of the two types with a
  // total of 7, PROPERTY alone credits a prop.
  EXPECT_EQ(reveal("MATERIAL", "7"), "x  1");
  EXPECT_THAT(props, IsEmpty());
  EXPECT_EQ(reveal("PROPERTY", "7"), "x  1");
  EXPECT_THAT(props, ElementsAre(Pair(_, 1)));
}

TEST_F(FragmentTest, TheSpinStopsOnTheWonCellUnderItsCoolDownAndLimit) {
  OpenPage(SpinFor(R"({"props": 2})", 15));
  const int shown = PropOn("Cell2/m_Image");
  TakeEvents();
  Tap("m_StartBtn");
  Wait(1.5);
  Tap("m_StartBtn");
  // Taps made while a spin is under way must start nothing; the event list below holds a single
  // spin and no bubble.
  Tap("Bubble0");
  EXPECT_EQ(AwaitAward(), "x  2");
  EXPECT_EQ(Get("m_Light").Parent()->Name(), "Cell2");
  // The index asks for a second match, so no other cell may still be lit.
  EXPECT_FALSE(Sees("m_Light[1]"));
  Tap("m_GetBtn");
  EXPECT_THAT(props, ElementsAre(Pair(shown, 2)));
  EXPECT_THAT(TakeEventNames("Fragments"),
              ElementsAre("Fragments_LuckySpin_spin", "Fragments_ad_finish_succes", "Fragments_LuckySpin_getclick"));

  Tap("m_StartBtn");
  EXPECT_EQ(Toast(), kCoolDownToast);
  // Bubbles have a cool-down of their own and can be played while the ring rests.
  EXPECT_EQ(Win("Bubble1"), "x  150");
  Wait(15);
  EXPECT_EQ(Win("m_StartBtn"), "x  2");
  Tap("m_StartBtn");
  EXPECT_EQ(Toast(), kLimitToast);
}

TEST_F(FragmentTest, TheCoolDownAlsoRunsOutInTheBackground) {
  OpenPage(SpinFor(R"({"coins": 200})", 600));
  EXPECT_NE(Win("m_StartBtn"), "no award");
  Wait(1.5);
  Tap("m_StartBtn");
  EXPECT_EQ(Toast(), kCoolDownToast);
  // The whole cool-down of 600 seconds passes away from the page, so it has to follow the clock
  // and not the page's updates.
  Background(600);
  Wait(1.5);
  EXPECT_NE(Win("m_StartBtn"), "no award");
}

TEST_F(FragmentTest, NoFailureLeavesTheSpinBusy) {
  OpenPage(SpinFor(R"({"coins": 200})"));
  for (const AdEnding ending : {AdEnding::skip, AdEnding::fail, AdEnding::none}) {
    SetAds(ending);
    Tap("m_StartBtn");
    Wait(kAdSeconds + 2);
  }
  EXPECT_THAT(Tracked("Fragments_LuckySpin_spin"), SizeIs(3));
  // An ad that was not watched to its end sends no end request and so uses up no play.
  EXPECT_EQ(Settles(), 0);

  // Here the ad does pay out, but the server refuses to settle the spin. The light has to go and
  // the button must work again.
  SetAds(AdEnding::late);
  Refuse(kEnd);
  Tap("m_StartBtn");
  EXPECT_TRUE(WaitUntil([&] { return Toast() == "network error"; }));
  EXPECT_FALSE(Sees("m_Light"));

  SetReplyHook({});
  // Four failed tries came before this under a limit of two a day, so failures do not count
  // against it.
  EXPECT_EQ(Win("m_StartBtn"), "x  200");
}

TEST_F(FragmentTest, APropIsCreditedOnceWhenThePageIsLeftMidSpin) {
  OpenPage(SpinFor(R"({"props": 2})"));
  const int shown = PropOn("Cell2/m_Image");
  Tap("m_StartBtn");
  AwaitSettle();
  // The win has arrived but the light is still running. Leaving credits the prop although its
  // pop-up never came.
  Leave();
  EXPECT_THAT(props, ElementsAre(Pair(shown, 2)));

  ShowPage();
  // The second case: the reply itself is held back until the page is gone, then let through.
  Http::Inst().SetMode(NetMode::Hold);
  Tap("m_StartBtn");
  Wait(4);
  Leave();
  Http::Inst().SetMode(NetMode::On);
  Wait(10);
  // Exactly two entries, one for each spin; a late reply neither loses the prop nor credits it
  // twice.
  EXPECT_THAT(props, ElementsAre(_, Pair(_, 2)));
  EXPECT_FALSE(AdAdapter::bannerPlaying());
}

TEST_F(FragmentTest, AWinOffTheRingIsStillShown) {
  // Ten cells are listed for a ring of eight, and the first is a PROPERTY. Falling back to that
  // cell for an unknown id would credit a prop, which the last check rules out.
  std::string cells = R"({"id": "0", "type": "PROPERTY"})";
  for (int id = 1; id < 10; ++id) cells += fmt::format(R"(, {{"id": "{}", "type": "GOLD"}})", id);
  const auto wonOn = [&](std::string_view id) {
    return Reply(fmt::format(R"({{"status": 1, "spins": {{"levels": 9, "pieces": [{}]}},
                                  "reward": {{"id": "{}", "type": "GOLD"}}}})",
                             cells, id),
                 "300");
  };
  LaunchDemo();
  Answer(kBegin, wonOn(""), "pieces");
  ShowPage();
  // The id "9" is in the record but has no place on the ring; the other is not in the record at
  // all.
  for (const char* id : {"9", "on no cell"}) {
    Answer(kEnd, wonOn(id));
    EXPECT_EQ(Win("m_StartBtn"), "x  300") << id;
  }
  EXPECT_THAT(props, IsEmpty());
}

TEST_F(FragmentTest, ASparseRecordHidesWhatItLacks) {
  LaunchDemo();
  // The record has no spins, two bubbles and one prize without a target, so the ring and the third
  // bubble stay hidden.
  Answer(kBegin, Reply(R"({"status": 1, "pieces": [{"title": "Kite", "icon": "file:///kite.png", "taked": 3}],
                           "daverevis": {"pieces": [{"type": "GOLD"}, {"type": "MATERIAL", "icon": "nowhere"}]}})"),
         "pieces");
  ShowPage();
  EXPECT_FALSE(Sees("m_LuckySpinItemView"));
  EXPECT_FALSE(Sees("Bubble2"));
  EXPECT_EQ(PictureOf("Bubble1/m_Image"), Assets::Load<Sprite>("Kit/Gift"));
  EXPECT_EQ(PictureOf("PrizeRow/m_Image"), Assets::Load<Sprite>("Kit/Gift"));
  EXPECT_EQ(TextOf("m_MaxCount"), "/0");
  // Three pieces of a missing target must fill nothing; dividing by that 0 would not give a usable
  // width.
  EXPECT_EQ(Get("PrizeRow/m_Slider").Require<Image>().GetFill(), 0);
}

TEST_F(FragmentTest, NothingIsPlayedOutsideTheActivitysDays) {
  const auto expectRefusals = [&](std::string_view toast) {
    for (const char* target : {"m_StartBtn", "Bubble0", "PrizeRow"}) {
      // The prize rows lie further down the page and may need scrolling before they can be tapped.
      if (!CanTap(target)) ScrollToPrizes();
      Tap(target);
      EXPECT_EQ(Toast(), toast) << target;
      Wait(3);
    }
    // The page being shown is the sole event, so a refused tap is not tracked as a play.
    EXPECT_THAT(TakeEventNames("Fragments"), ElementsAre("Fragments_gamepage_show"));
  };
  // The activity lasts just the following day: today is too early, and the relaunch two days on is
  // too late.
  OpenPage(R"("startsAfterDays": 1, "days": 1)");
  expectRefusals("This activity hasn't started yet!");
  Launch(2 * 24 * 3600);
  AwaitLogin();
  ShowPage();
  expectRefusals("The activity has expired!");
}

TEST_F(FragmentTest, PrizesAndRulesAreExplained) {
  OpenPage();
  // The drag begins on a bubble to scroll the page. Its release must not play that bubble, which
  // the count of settles at the end confirms.
  Drag(PixelOf(Get("Bubble4")), PixelOf(Get("Cell1")), .5);
  Wait(1);
  Tap("PrizeRow[3]");
  Wait(.3);
  EXPECT_EQ(TextOf("m_Text"), "Not Enough Puzzles\n  Collect 100 Puzles could redeem\n Phone");
  Tap("m_Ok");

  Tap("m_Rules");
  Wait(.3);
  EXPECT_THAT(TextOf("m_Texts"), HasSubstr("valid from 2026-03-02 to 2026-03-31."));
  EXPECT_THAT(TextOf("m_Texts"), HasSubstr("Headphones; \n(2)  Redeem  40  Watch  Puzzles for a  Watch; \n"));
  // The text is taller than its frame, so there is something to scroll.
  EXPECT_GT(Get("Scroll/m_content").Size().y, Get("Scroll").Size().y);
  Tap("m_Enter");
  EXPECT_THAT(Single<platform::MailStandIn>().mails.Take(), SizeIs(1));
  Tap("m_DetailView/m_Close");
  EXPECT_TRUE(CanTap("m_Back"));
  EXPECT_EQ(Settles(), 0);
}

TEST_F(FragmentTest, TheFloatingBubbleComesOnTimeUntilItsPlaysAreUsed) {
  LaunchDemo(Scenario(R"("beginCountdown": 5, "playCountdown": 10, "bubbles": {"interval": 0, "perDay": 2})"));
  EXPECT_THAT(Sent(kBegin, "pieces"), IsEmpty());
  QBSDK::Fragment::SetAutoOpenState(true);
  // The repeated call must not start a second wait or send a second begin request.
  QBSDK::Fragment::SetAutoOpenState(true);
  Wait(4.5);
  EXPECT_THAT(Sent(kBegin, "pieces"), SizeIs(1));
  EXPECT_FALSE(Sees(kFloatingBubble));
  Wait(1);

  Refuse(kEnd);
  Tap(kFloatingBubble);
  EXPECT_TRUE(WaitUntil([&] { return Toast() == "network error"; }));
  // A refused play leaves the bubble in place, so the same one can be won right after.
  SetReplyHook({});
  Win(kFloatingBubble);
  EXPECT_FALSE(AdAdapter::bannerPlaying());

  // Leaving the page starts the wait anew.
  Wait(5);
  ShowPage();
  Leave();
  // Five seconds had already passed before the page was opened. Nothing at 9.5 seconds and a
  // bubble at 10.5 show that the countdown of 10 began again on leaving.
  Wait(9.5);
  EXPECT_FALSE(Sees(kFloatingBubble));
  Wait(1);
  Win(kFloatingBubble);
  // Longer than the countdown, but both plays of the day are used.
  Wait(11);
  EXPECT_FALSE(Sees(kFloatingBubble));
  Background(13 * 3600);
  Wait(5.5);
  EXPECT_TRUE(Sees(kFloatingBubble)) << "the next day's plays bring it back without a restart";
}

TEST_F(FragmentTest, TheFloatingBubbleKeepsMovingBesideTheTilesAndOffTheGamesButtons) {
  // The widest board.
  LaunchPuzzle(SaveAtLevel(8), Scenario(R"("beginCountdown": 0)"));
  ASSERT_TRUE(WaitUntil([&] { return Sees(kFloatingBubble); }));
  const auto coversATile = [&] {
    const Rect bubble = Get(kFloatingBubble).ScreenRect();
    // Places on the board may be empty, hence the null check before a block is asked for its
    // rectangle.
    return std::ranges::any_of(
        ZTBASE::GameSys::Ins().GetGame<HXGame::LevelFlow>()->Board()->Blocks(),
        [&](const auto& block) { return block && block->IsTile() && block->GetNode().ScreenRect().Overlaps(bubble); });
  };
  const int seconds = ReadBoard().seconds;
  const Vec2 start = PixelOf(Get(kFloatingBubble));
  float farthest = 0;
  // Samples 20 seconds of movement, since a single look could miss the moment when the bubble
  // crosses a tile or a button.
  for (int step = 0; step < 100; ++step) {
    Wait(.2);
    farthest = std::max(farthest, Length(PixelOf(Get(kFloatingBubble)) - start));
    ASSERT_FALSE(coversATile());
    for (const char* button : {"m_Shop", "m_Prize", "m_Refresh", "m_GoldBtn"}) ASSERT_TRUE(CanTap(button)) << button;
  }
  EXPECT_GT(farthest, 60);
  // The floating bubble must not pause the level.
  EXPECT_LT(ReadBoard().seconds, seconds);
}

TEST_F(FragmentTest, TheFloatingBubbleStandsUnderTheGamesDialogs) {
  LaunchPuzzle(SaveAtLevel(1), Scenario(R"("beginCountdown": 0)"));
  ASSERT_TRUE(WaitUntil([&] { return CanTap(kFloatingBubble); }));
  for (const auto& [opener, closer] :
       {std::pair("m_SettingBtn", "SettingView/m_Close"), std::pair("m_DetailsBtn", "DetailsView/m_CloseBtn"),
        std::pair("m_Shop", "ShopView/m_CloseBtn")}) {
    SCOPED_TRACE(opener);
    Tap(opener);
    Wait(.6);
    // The bubble keeps moving, so one touch would test one spot; ten of them follow it for about
    // three seconds.
    for (int step = 0; step < 10; ++step) {
      ASSERT_FALSE(CanTap(kFloatingBubble));
      // Touches the pixel where the bubble is, whatever lies over it. The dialog has to take the
      // touch.
      Touch(PixelOf(Get(kFloatingBubble)));
      Wait(.3);
      ASSERT_FALSE(Sees("TestAd")) << "a tap through the dialog played the bubble";
    }
    Tap(closer);
    EXPECT_TRUE(WaitUntil([&] { return CanTap(kFloatingBubble); }));
  }
}

TEST_F(FragmentTest, ATimingTextWithoutACountdownBringsNoBubble) {
  LaunchDemo();
  DebrisDataManager& holder = DebrisDataManager::ins();
  // Nothing, a bare word, an array and an object without the wanted key: each must read as -1,
  // which means no bubble.
  for (const char* text : {"", "soon", "[]", R"({"play_countdown": 3})"}) {
    holder.bubbleShowLimit = text;
    EXPECT_EQ(holder.GetBubbleStartTime(), -1) << text;
  }
  // Reads the text the loop left behind last, so the order of the list matters: a missing start
  // time does not spoil the interval beside it.
  EXPECT_EQ(holder.GetBubbleIntervalTime(), 3);
}

}  // namespace
}  // namespace test
