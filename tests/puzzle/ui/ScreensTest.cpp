/*
 * Checks the texts for amounts, then plays the running game the way a player does: nodes are
 * tapped by name, time is waited out, and the outcome is read from visible views, tracked events
 * and the save. Most tests seed a save with Play, which also launches the app and waits for the
 * board; a later Resume relaunches on what that run stored. The guide test launches by itself,
 * because no board appears until the guide is done. Waits are tuned to animations and countdowns,
 * so a changed duration in a view shows up here.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/standin/LinkStandIn.h"
#include "platform/standin/MailStandIn.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/ui/Amounts.h"
#include "sdk/core/login/SDKLogin.h"
#include "tests/puzzle/ui/ScreenTest.h"

namespace test {
namespace {

using namespace HXGame;
using testing::ElementsAre;
using testing::HasSubstr;

using Screens = ScreenTest;

// An amount exactly on a bound is written out in full: 10000 stays as it is, while 10001 is
// divided by 1000 and cut to two decimals, giving 10.00K.
TEST(Amounts, AreShortenedWithinStrictBounds) {
  for (const auto& [amount, text] : {std::pair{9999., "9999"},
                                     {1e4, "10000"},
                                     {10001, "10.00K"},
                                     {1e6, "1000000"},
                                     {2.5e6, "2.50M"},
                                     {1e8, "100000000"},
                                     {1.5e8, "1.50B"},
                                     {12.5, "12.5"}}) {
    EXPECT_EQ(CoinText(amount), text);
  }
  EXPECT_EQ(CashText(3.456), "3.46");
  EXPECT_EQ(PlainText(1.1f), "1.1");
}

// Both runs go through all three pages, but the first ends without m_GotIt, so the second launch
// has to show the guide again.
TEST_F(Screens, TheGuideComesBackUntilItsLastButtonAndThenPlayStarts) {
  Offer("");
  for (int run = 0; run < 2; ++run) {
    Launch();
    // Checked at 2.4 s, while loading still covers everything; the further .6 s lets the guide
    // appear.
    Wait(2.4);
    EXPECT_THAT(ActiveViews(), ElementsAre("LoadingView"));
    Wait(.6);
    for (int page = 1; page <= 3; ++page) {
      const auto named = [page](const char* pattern) { return fmt::format(fmt::runtime(pattern), page); };
      Tap(named("m_Block_{}_2"));
      EXPECT_FALSE(Sees(named("m_Light_{}_2"))) << "the second tile waits for the first";
      Tap(named("m_Block_{}_1"));
      Tap(named("m_Block_{}_2"));
      Wait(.4);
      EXPECT_TRUE(Sees(named("m_LineAndStar_{}")));
      // Probed .4 s after the pair is joined, when the line is showing but the button is not yet
      // there, even on the last page.
      EXPECT_FALSE(Sees("m_GotIt"));
      Wait(.2);
    }
    EXPECT_FALSE(Sees("HomeView") || Sees("MainView"));
  }
  Press("m_GotIt");
  EXPECT_EQ(TextOf("m_LvTxt"), "01");
  EXPECT_EQ(TilesLeft(), 40) << "the tap must not reach the board";
  EXPECT_THAT(TakeEventNames("Game_start"), ElementsAre("Game_start", "Game_start_suc"));
  Resume();
  EXPECT_FALSE(Sees("GuideView"));
}

TEST_F(Screens, SettingsHoldTimeAndKeepTheirSwitches) {
  Play(1);
  Press("m_SettingBtn");
  EXPECT_TRUE(Paused());
  // A switch shows its state by its sprite, so comparing sprite pointers tells on from off.
  const auto look = [this](const char* name) { return Get(name).Require<Image>().GetSprite(); };
  const SpritePtr on = look("m_Music");
  // m_Vibrate is tapped twice and ends where it began. The other three are tapped once, which is
  // why the save later holds 1 for them and 0 for vibrate.
  for (const char* name : {"m_Music", "m_Sound", "m_Vibrate", "m_Notice", "m_Vibrate"}) Tap(name);
  EXPECT_NE(look("m_Music"), on);
  EXPECT_TRUE(GameSound::Ins()->m_AudioOff && GameSound::Ins()->m_SoundEffectOff);
  Press("SettingView/m_Close");
  EXPECT_FALSE(Paused());

  // Relaunching makes the checks below read what was stored, not what was left in memory.
  Resume();
  EXPECT_EQ(std::tuple(Save().audio, Save().soundeffect, Save().vibrate, Save().notice), std::tuple(1, 1, 0, 1));
  Press("m_SettingBtn");
  EXPECT_NE(look("m_Notice"), look("m_Vibrate"));
  Tap("m_Comments");
  EXPECT_THAT(Single<platform::LinkStandIn>().links.Take(), ElementsAre(HasSubstr("privacy")));
  Tap("m_ContactUs");
  const platform::Mail mail = Single<platform::MailStandIn>().mails.Take().at(0);
  EXPECT_EQ(mail.subject, application.productName + "_v" + application.version);
  EXPECT_THAT(mail.body, HasSubstr("uk:" + Login::SDKLogin::QelmData().uk));
}

// Coming back from the background must not lift the pause that the open settings hold; closing
// them does.
TEST_F(Screens, TimeStaysPausedUnderTheSettingsAfterATripToTheBackground) {
  Play(1);
  Press("m_SettingBtn");
  Background(5);
  EXPECT_TRUE(Paused());
  Press("SettingView/m_Close");
  EXPECT_FALSE(Paused());
}

TEST_F(Screens, TheDemonstrationLoopsAndReturnsToTheSettings) {
  Play(1);
  Press("m_SettingBtn");
  Tap("m_HowToPlay");
  // Late in the loop blocks 0 to 5 are gone and 6 and 7 remain. One second later Block0 is back,
  // so the demonstration has started over.
  Wait(15.5);
  for (int tile = 0; tile < 8; ++tile) EXPECT_EQ(Sees(fmt::format("m_BlockList/Block{}", tile)), tile >= 6);
  EXPECT_TRUE(Sees("ThreeTurns"));
  Wait(1);
  EXPECT_TRUE(Sees("Block0"));
  EXPECT_FALSE(Sees("ThreeTurns"));
  Wait(3);
  EXPECT_TRUE(Sees("Straight"));
  Press("m_CloseBtn");
  EXPECT_EQ(ActiveViews().back(), "SettingView");
}

TEST_F(Screens, ReviveSurvivesFailedAndSkippedVideosAndTakesOneTapAtATime) {
  Play(2);
  LinkOnePair();
  ZTBASE::GameSys::Ins().GetGame<GameMgr>()->GameOver(true);
  EXPECT_EQ(Tracked("Game_Play_Fail_level").at(0)["reason"], "2");
  EXPECT_FALSE(Sees("m_NoThanks"));
  for (const AdEnding ending : {AdEnding::fail, AdEnding::skip}) {
    SetAds(ending);
    Tap("m_Continue");
    // Longer than the ten seconds of the count, so a count that was still running would have
    // closed the view by now.
    Wait(12);
    ASSERT_TRUE(CanTap("m_NoThanks")) << "the count has stopped, so nothing gives up";
  }
  SetAds(AdEnding::late);
  Tap("m_Continue");
  // Calls the handler directly while the video is still pending. The events below hold three
  // clicks, one for each Tap, so this one was ignored.
  Get("m_Continue").Require<Button>().onClick();
  Wait(kAdSeconds);
  EXPECT_THAT(
      TakeEventNames("Failed_"),
      ElementsAre("Failed_restart_click", "Failed_ad_finish_fail", "Failed_restart_failed", "Failed_restart_click",
                  "Failed_restart_click", "Failed_ad_finish_succes", "Failed_restart_suc"));
  EXPECT_FALSE(Sees("ReviveView") || Paused());
  // A pair was linked before the failure, yet the revived level is expected to hold 40 tiles.
  EXPECT_EQ(TilesLeft(), 40);
}

TEST_F(Screens, TimeRunsOutTheCountGivesUpAndGoPlaysOn) {
  Play(2);
  ASSERT_TRUE(WaitUntil([this] { return Sees("ReviveView/m_ByTime"); }, 300));
  // Ten seconds for the count, then an advert's length. Nothing is tapped, so giving up comes from
  // the count itself.
  Wait(10 + kAdSeconds);
  EXPECT_THAT(TakeEventNames("Failed_"), ElementsAre("Failed_giveup"));
  // Giving up keeps the level at 02, and m_Go then has to lead to a board that is running and
  // playable.
  EXPECT_EQ(TextOf("HomeView/m_Level"), "02");
  Press("m_Go");
  EXPECT_FALSE(Sees("HomeView") || Paused());
  EXPECT_TRUE(LinkOnePair());
}

}  // namespace
}  // namespace test
