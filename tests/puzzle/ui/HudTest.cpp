/*
 * Drives the game screen as a player would and checks what surrounds the board: the prop buttons,
 * the pause under windows, the withdraw spotlight, the milestone slider, flying rewards and the
 * unveiling of mini-games. Tests offer some entrances, start a level with Play, then tap or
 * announce SDK events through SDKBus, and read the result from the scene, the save or the event
 * log. Where layout matters, they set the screen size before Play and compare rectangles on the
 * screen. Settings that the slider reads are replaced through SDKMgr and take effect at the next
 * InitSlider.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Canvas.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/CoinTools.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ui/ScoreSlider.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/events/SDKBus.h"
#include "tests/puzzle/ui/ScreenTest.h"

namespace test {
namespace {

using namespace HXGame;
using testing::ElementsAre;

class Hud : public ScreenTest {
 protected:
  static MainView& View() { return *GameRoot::Ins()->MainView; }

  /// Announces that these SDK views, and no others, are open.
  static void SDKViewsAre(std::initializer_list<const char*> names) {
    // The registry is a local passed by address, so it is valid only during Send. Only the names
    // are filled in; the views themselves are null.
    ViewRegistry views;
    for (const char* name : names) views[name] = nullptr;
    SDKBus::Send(SDKBus::ViewUpdate{.views = &views});
  }

  // The positions are compared exactly, so an icon still on its way to its marker does not count.
  [[nodiscard]] bool SitsOn(const char* icon, int marker) const {
    return Sees(icon) && PixelOf(Get(icon)) == PixelOf(Get(fmt::format("Marker{}", marker)));
  }
};

TEST_F(Hud, APropIsUsedUpThenRefilledByAVideo) {
  GameJsonData save = SaveAtLevel(2);
  save.jump = 1;
  Play(save);
  Tap("m_JumpOver");
  EXPECT_EQ(TextOf("m_LvTxt"), "03");
  EXPECT_TRUE(Sees("m_JumpOver/m_VideoIcon"));
  // The stock is checked before each video, so the failed and the skipped one are both shown to
  // have given nothing. Only the third fills it, to 2.
  for (const AdEnding ending : {AdEnding::fail, AdEnding::skip, AdEnding::reward}) {
    EXPECT_EQ(Save().jump, 0);
    SetAds(ending);
    Tap("m_JumpOver");
    Wait(kAdSeconds);
  }
  EXPECT_EQ(TextOf("m_JumpOver/m_Num"), "2");
  EXPECT_EQ(ReadBoard().level, 3) << "a refill uses nothing";
  EXPECT_FALSE(Paused());
  // In order: the use of the stocked prop, the failed video, the skipped one, which leaves nothing
  // but its click, and the rewarded one.
  EXPECT_THAT(TakeEventNames("Jumpover"),
              ElementsAre("Jumpover__props_click", "Jumpover_props_use", "Jumpover__props_click",
                          "Jumpover_ad_finish_fail", "Jumpover__props_failed", "Jumpover__props_click",
                          "Jumpover__props_click", "Jumpover_ad_finish_succes", "Jumpover__props_suc"));

  EXPECT_TRUE(Sees("m_Prompt/HandObj"));
  // From 3 of each, one prompt, two refreshes and three bombs leave 2, 1 and 0.
  for (const char* prop : {"m_Prompt", "m_Refresh", "m_Refresh", "m_Boom", "m_Boom", "m_Boom"}) Tap(prop);
  EXPECT_FALSE(Sees("m_Prompt/HandObj"));
  // The props have the ids 1 to 4, so a prize with id 5 must leave the stocks alone.
  SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(5), .amount = SDKBus::PropAmount(9)});
  EXPECT_EQ(std::tuple(Save().jump, Save().refresh, Save().boom, Save().prompt), std::tuple(2, 1, 0, 2));
}

TEST_F(Hud, OnlyHarmlessSDKViewsLetTimeRun) {
  Play(2);
  // One view that holds the clock is enough, whatever harmless ones are open beside it.
  SDKViewsAre({"GameToastView", "BoxSettleView"});
  EXPECT_TRUE(Paused());
  SDKViewsAre({"GameToastView", "GameLoadingUI", "FloatGameView"});
  EXPECT_FALSE(Paused());
  SDKViewsAre({"BubbleGameView"});
  EXPECT_TRUE(Paused());
  // The same bubble view holds the clock until this preference is set, and no longer after that.
  Preferences::Inst().SetInt("GameBubblePlayFirst", 1);
  SDKViewsAre({"BubbleGameView"});
  EXPECT_FALSE(Paused());

  Press("m_SettingBtn");
  // The toast comes and goes while the settings are open; its end must not release a pause that
  // another window still needs.
  QBSDK::ShowToast("Hello");
  Wait(3);
  SDKViewsAre({});
  EXPECT_TRUE(Paused()) << "the settings still hold it";
}

TEST_F(Hud, UnderAWindowNothingMovesSoTheCoveredBoardStandsAsOnePicture) {
  // The bar's red dot beats every 1.6 s, and after 5 s without a tap the hint hand comes up; neither may make the
  // board under a window be drawn again.
  Offer(R"("NoviceWithdraw": true, "SignIn": true)");
  Play(1);
  ASSERT_TRUE(WaitUntil([&] { return Sees("NWDStartView/mClainBtn"); }));
  Wait(1);
  ASSERT_TRUE(Sees("m_7Days/m_RedDot"));
  const Backing& backing = Renderer::Inst().GetBacking();
  // Gives the covered board up to ten frames to settle into its picture before the redraws are
  // counted.
  for (int frame = 0; frame < 10 && !backing.Stood(); ++frame) Frames(1);
  const int drawn = backing.Drawn();
  // Six seconds at 60 frames each, longer than the hint's five and than three beats of the dot.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frames(1);
    ASSERT_TRUE(backing.Stood()) << "frame " << frame;
  }
  EXPECT_EQ(backing.Drawn(), drawn);
  EXPECT_FALSE(Sees("m_Prompt/HandObj")) << "the hand waits for the window to go";

  // Where no window covers it, at home and in play, the dot beats.
  Offer(R"("SignIn": true)");
  Play(1);
  // Two seconds take in at least one whole beat of 1.6 s, so the peak is met wherever in the beat
  // the sampling begins.
  const auto largestBeat = [&] {
    float largest = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
      Frames(1);
      largest = std::max(largest, Get("m_7Days/m_RedDot").Scale().x);
    }
    return largest;
  };
  Press("m_SettingBtn");
  EXPECT_LT(largestBeat(), 1.1f) << "under the settings";
  Press("m_Close");
  EXPECT_GT(largestBeat(), 1.1f);
  // With the two seconds that largestBeat has just taken, this makes the five without a tap that
  // the hint hand needs.
  for (int frame = 0; frame < 3 * 60; ++frame) Frames(1);
  EXPECT_TRUE(Sees("m_Prompt/HandObj/Glove")) << "in play, the hand comes up once the settings have gone";
  // Nobody links a pair, so the level runs out of time, the revive window comes up, and left alone
  // it gives way to the home screen.
  ASSERT_TRUE(WaitUntil([this] { return Sees("ReviveView/m_ByTime"); }, 300));
  ASSERT_TRUE(WaitUntil([this] { return Sees("HomeView"); }, 30)) << "given up";
  EXPECT_GT(largestBeat(), 1.1f) << "at home";
}

TEST_F(Hud, TheWithdrawSpotlightComesOnceAndNeverOverAPopUp) {
  Offer(R"("WithdrawMoneyCanEnter": true)");
  Play(2);
  Press("m_DetailsBtn");
  // The cash arrives while the details window is open. The spotlight must not open over it, but
  // must not be lost either: it comes at the first view update after the window has closed.
  View().InitListener(eSDKAssetsType::Cash, .03);
  SDKViewsAre({});
  EXPECT_FALSE(Sees("CircleGuideView"));
  Press("m_CloseBtn");
  SDKViewsAre({});
  Wait(1);
  EXPECT_TRUE(Paused());
  // Under the spotlight nothing but the cash button responds, not even the board.
  EXPECT_FALSE(CanTap("m_GoldBtn") || CanTap("m_Boom") || LinkOnePair());
  Tap("m_CashBtn");
  EXPECT_FALSE(Sees("CircleGuideView"));

  // That the spotlight has been shown outlives a restart, so a second cash reward brings none.
  Resume();
  View().InitListener(eSDKAssetsType::Cash, .05);
  SDKViewsAre({});
  EXPECT_FALSE(Sees("CircleGuideView"));
}

TEST_F(Hud, TheSpotlightsFingerPointsAtTheCashAndClearOfTheHelpButtonOnEveryShape) {
  Offer(R"("WithdrawMoneyCanEnter": true)");
  for (const auto& [width, height] : {std::pair{750, 1334}, {1000, 1334}, {750, 1750}}) {
    application.width = width, application.height = height;
    Play(2);
    // The spotlight is shown once only, so its mark is removed to see it again on the next shape.
    Preferences::Inst().DeleteKey("cash_guide");
    View().InitListener(eSDKAssetsType::Cash, .03);
    SDKViewsAre({});
    Wait(1);
    ASSERT_TRUE(Sees("CircleGuideView")) << width << 'x' << height;
    EXPECT_FALSE(Get("CircleGuideView/Glove").ScreenRect().Overlaps(Get("m_DetailsBtn").ScreenRect()))
        << width << 'x' << height;
    // The touch goes to the pixel under the fingertip, and the spotlight closes only if the cash
    // button is really there.
    Touch(PixelOf(Get("CircleGuideView/Hand")));
    Wait(.5);
    EXPECT_FALSE(Sees("CircleGuideView")) << width << 'x' << height << ": the fingertip missed the cash";
  }
}

TEST_F(Hud, TheWithdrawSpotlightWaitsForTheRatingWindow) {
  Offer(R"("WithdrawMoneyCanEnter": true)");
  Play(2);
  View().InitListener(eSDKAssetsType::Cash, .03);
  SDKMgr::Social();
  Wait(.5);
  ASSERT_TRUE(Sees("CommentView"));
  EXPECT_FALSE(Sees("CircleGuideView"));
  // Closing the rating window is enough to bring the waiting spotlight; no further view update is
  // announced.
  Press("Later_btn");
  EXPECT_FALSE(Sees("CommentView"));
  EXPECT_TRUE(Sees("CircleGuideView"));
}

TEST_F(Hud, TheSliderGoesOnPastRefusedBoxesAndKeepsTheRemainder) {
  Offer(R"("ScoreArchivement": true)");
  Refuse("/game/event/begin", "achievement");
  Play(2);
  const auto& slider = Get("m_Slider").Require<ScoreSlider>();
  const auto configure = [](std::vector<int> points) {
    SDKMgr::Milestones() = std::make_shared<AchievementConfig>(ResultType::Unknown, points, 1);
    View().InitSlider();
  };
  // Three marks instead of four, or a last mark of zero, cannot scale the bar. Points are then not
  // counted at all.
  for (const auto& unusable : {std::vector{10, 20, 30}, {0, 0, 0, 0}}) {
    configure(unusable);
    View().AddSilderDotCount(12);
    EXPECT_EQ(slider.Count(), 0);
  }

  configure({8, 20, 30, 40});
  Refuse("/game/event/end", "achievement");
  // The bar runs from -190 over a width of 380, and a box stands at its share of the last mark:
  // -190 + 380 * 8 / 40 = -114.
  EXPECT_FLOAT_EQ(Get("m_Box0").LocalPosition().x, -114);
  EXPECT_EQ(TextOf("m_Box3"), "40");
  EXPECT_TRUE(Sees("m_Box3/m_Cash"));
  // 12 of 40 fills .3 of the bar, past the box at 8 and short of the one at 20.
  View().AddSilderDotCount(12);
  Wait(.45);
  EXPECT_LT(Get("m_SilderFG").Require<Image>().GetFill(), .3f) << "the bar takes half a second";
  Wait(.1);
  EXPECT_FLOAT_EQ(Get("m_SilderFG").Require<Image>().GetFill(), .3f);
  EXPECT_TRUE(Sees("m_Box0/m_Open") && Sees("m_Box1/m_Close"));
  // 12 + 33 = 45 passes the last mark at 40. The remaining 5 start the next round, which fills 5 /
  // 40 = .125 and shows all boxes closed again.
  View().AddSilderDotCount(33);
  Wait(1);
  EXPECT_EQ(slider.Count(), 5);
  EXPECT_FLOAT_EQ(Get("m_SilderFG").Require<Image>().GetFill(), .125f);
  EXPECT_FALSE(Sees("m_Slider/m_Open"));
}

TEST_F(Hud, TheSliderFitsBetweenThePlaqueAndTheLargestBoard) {
  Offer(R"("ScoreArchivement": true)");
  for (const auto& [width, height] : {std::pair{750, 1334}, {1000, 1334}, {750, 1750}}) {
    application.width = width, application.height = height;
    Play(8);
    SDKMgr::Milestones() =
        std::make_shared<AchievementConfig>(ResultType::Unknown, std::vector{500, 1100, 1750, 2500}, 1);
    View().InitSlider();
    ASSERT_TRUE(Sees("Frame2") && Sees("m_Slider"));
    const Rect frame = Get("Frame2").ScreenRect(), plaque = Get("Plaque").ScreenRect();
    // Gathers the slider and all its active descendants. The list grows while it is walked, hence
    // the index: push_back may move the elements and would invalidate iterators.
    std::vector<const Node*> parts{&Get("m_Slider")};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (const Node* child : parts[i]->Children()) {
        if (child->ActiveSelf()) parts.push_back(child);
      }
    }
    for (const Node* part : parts) {
      const Rect rect = part->ScreenRect();
      EXPECT_FALSE(rect.Overlaps(frame) || rect.Overlaps(plaque)) << width << 'x' << height << ' ' << part->Name();
    }
  }
}

TEST_F(Hud, MilestonesThatLieCloseAreSpreadInTheirOrderAndOthersStayAtTheirShare) {
  Offer(R"("ScoreArchivement": true)");
  Play(2);
  // Where a label's text is drawn: no wider than its node, which it shrinks to fit.
  const auto drawn = [](const Node& label) {
    const Rect rect = label.ScreenRect();
    const float share = std::min(label.Require<Text>().PreferredSize().x / label.Size().x, 1.f);
    const Vec2 half{rect.Size().x * share / 2, rect.Size().y / 2};
    return Rect{rect.Center() - half, rect.Center() + half};
  };
  struct Case {
    std::vector<int> points;
    bool atTheirShare;
  };
  // The first two sets leave room for every box at its share. In the others boxes would collide: 2
  // of 2700 lies .3 units from the bar's start, on the star, and 9000 to 9002 of 9003 all crowd at
  // its end.
  for (const auto& [points, atTheirShare] :
       {Case{{500, 1100, 1750, 2500}, true}, Case{{8, 20, 30, 40}, true}, Case{{9000, 9001, 9002, 9003}, false},
        Case{{2, 900, 1800, 2700}, false}, Case{{1, 2, 3, 1000000}, false}, Case{{0, 0, 90, 100}, false}}) {
    SCOPED_TRACE(testing::PrintToString(points));
    SDKMgr::Milestones() = std::make_shared<AchievementConfig>(ResultType::Unknown, points, 1);
    View().InitSlider();
    // The star comes first, so picture i belongs to box i - 1, while label i belongs to box i.
    // There are five pictures and four labels.
    std::vector<Rect> pictures{Get("m_Star").ScreenRect()}, labels;
    for (int box = 0; box < 3; ++box) {
      const Node& node = Get(fmt::format("m_Box{}", box));
      if (atTheirShare) {
        EXPECT_FLOAT_EQ(node.LocalPosition().x, -190 + 380.f * points[box] / points[3]);
      }
      pictures.push_back(node.At("m_Close").ScreenRect());
      labels.push_back(drawn(node.At("targetText")));
    }
    pictures.push_back(Get("m_Box3/m_Cash").ScreenRect());
    labels.push_back(drawn(Get("m_Box3/targetText")));
    const Rect bar = Get("m_SilderFG").ScreenRect();
    for (std::size_t i = 1; i < pictures.size(); ++i) {
      EXPECT_LT(pictures[i - 1].max.x, pictures[i].min.x) << "picture " << i;
      if (i < labels.size()) {
        EXPECT_LT(labels[i - 1].max.x, labels[i].min.x) << "label " << i;
      }
      // The last box stands at the end of the bar and is exempt; the centres of the other three
      // must lie within it.
      if (i < 4) {
        EXPECT_TRUE(bar.min.x < pictures[i].Center().x && pictures[i].Center().x < bar.max.x) << "box " << i - 1;
      }
    }
  }
}

TEST(SpreadApart, MovesOnlyWhatWouldStandTooCloseAndThatAsLittleAsItMay) {
  struct Case {
    std::vector<float> places, gaps;
    std::vector<float> spread;
  };
  // There is one gap more than places: from the lower bound to the first, between neighbours, and
  // from the last to the upper bound. Three at 9 with gaps of 1 become 7, 8, 9, since the last may
  // not pass 10 - 1. Two at 1 that need 3 between them move 1.5 each, to -0.5 and 2.5.
  const Case cases[] = {
      {{-5, 0, 5}, {1, 1, 1, 1}, {-5, 0, 5}},        {{0, 0, 0}, {1, 1, 1, 1}, {-1, 0, 1}},
      {{-4, 1, 1}, {1, 1, 3, 1}, {-4, -0.5f, 2.5f}}, {{9, 9, 9}, {1, 1, 1, 1}, {7, 8, 9}},
      {{-10, -10, 5}, {1, 1, 1, 1}, {-9, -8, 5}},    {{}, {1}, {}},
  };
  for (const auto& [places, gaps, spread] : cases) {
    EXPECT_EQ(SpreadApart(places, gaps, -10, 10), spread) << testing::PrintToString(places);
  }
}

TEST_F(Hud, AnUnveilingDimsTheBoardsBubbleAndItsGuideUntilItsGameLands) {
  options.scenario = R"({"player": {"rewardUser": false}, "entrances": {"Bubble": true, "Scratcher": true},
                         "everyRound": {"beginCountdown": 0}})";
  Play(2);
  // The scratch game cannot start, yet its icon must still land and give the bubble back to the
  // player.
  Refuse("/game/event/begin", "scratch");
  QBSDK::BubbleGame::Show({375, 667}, host);
  Wait(.5);
  ASSERT_TRUE(Sees("btn_bubble") && Sees("quan"));
  GameRoot::Ins()->SDKView->ShowNew(2);
  Wait(.5);
  EXPECT_FALSE(CanTap("btn_bubble") || CanTap("quan"));
  // The higher order is drawn on top, so the guide's finger must lie below the unveiling.
  const auto order = [&](const char* target) { return Get(target).Require<Canvas>().order; };
  EXPECT_LT(order("BubbleGameView/finger"), order("m_NewFunctionView"));
  Tap("NewCard");
  Wait(2.5);
  EXPECT_FALSE(Sees("m_NewFunctionView"));
  EXPECT_TRUE(CanTap("btn_bubble"));
}

TEST_F(Hud, RewardsFlyToTheirCountersAndLeaveNothing) {
  Play(2);
  const Node& flights = Get("CoinTools");
  CoinTools::ins()->ChangeType(120, kCoinAward, Get("Plaque"));
  Wait(1.05);
  EXPECT_EQ(flights.ChildCount(), 11);
  EXPECT_EQ(TextOf("CoinTools"), "+120.00");
  Wait(1);
  CoinTools::ins()->ChangeType(3, kPropAward, Get("Plaque"));
  Wait(.95);
  // Exactly one child: everything from the coin award has been removed, and the new prop is still
  // in flight, just short of its counter.
  ASSERT_EQ(flights.ChildCount(), 1);
  EXPECT_LT(Length(PixelOf(flights.Child(0)) - PixelOf(Get("m_Refresh"))), 10);
  Wait(.1);
  EXPECT_EQ(flights.ChildCount(), 0);
}

TEST_F(Hud, MiniGamesAreUnveiledOneByOneAndLandEvenWhenTheyFailToOpen) {
  Offer(R"("Consume": true, "Invite": true, "Scratcher": true, "Turntable": true)");
  Play(2);
  Refuse("/game/event/begin");
  // Icons take the markers from 0 without gaps, in a fixed order that skips those not on show.
  EXPECT_TRUE(SitsOn("m_Raffle", 0) && SitsOn("m_Invite", 1));
  LinkOnePair();
  EXPECT_FALSE(Sees("m_NewFunctionView"));
  LinkOnePair();
  Press("NewCard");
  // A second tap while the icon is on its way must not disturb its landing.
  Tap("NewCard");
  Wait(1.5);
  EXPECT_TRUE(SitsOn("m_Card", 2));
  GameRoot::Ins()->SDKView->ShowNew(2);
  EXPECT_FALSE(Sees("m_NewFunctionView")) << "the wheel is not due, and the slot machine is closed";

  GameRoot::Ins()->SDKView->ShowNew(3);
  EXPECT_TRUE(Sees("NewWheel"));
  // Restarts in the middle of the wheel's unveiling. Both games are in the bar afterwards, and the
  // invitation has moved from marker 1 to 3 to make room.
  Resume();
  EXPECT_TRUE(SitsOn("m_Card", 1) && SitsOn("m_Wheel", 2) && SitsOn("m_Invite", 3));
}

}  // namespace
}  // namespace test
