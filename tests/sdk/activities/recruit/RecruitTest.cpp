/*
 * Checks the icons that advertise partner games and the detail window behind them: when an icon
 * appears, what a join sends and opens, and when level time stands still. Most tests start from
 * the shipped scenario, then raise the coin balance to bring out the second icon. Replies are
 * refused or held to place taps and window closings before an answer. Opened links and tracked
 * events are collected by the test platform and taken from there.
 */
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "platform/standin/DeviceStandIn.h"
#include "platform/standin/LinkStandIn.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/util/GameUtils.h"
#include "tests/support/SdkTest.h"
#include "tools/tour/Tour.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kIcon = "QBRecruitItem";
constexpr const char* kDetail = "QBRecruitDetailView";

class RecruitTest : public SdkTest {
 protected:
  RecruitTest() {
    // Set before the SDK starts, so that it finds the messenger installed from the outset. A join
    // depends on that app.
    beforeSdk = [] { Single<platform::DeviceStandIn>().installedApps = {"com.whatsapp"}; };
  }

  /// The scenario that ships, in which the second game asks for 500 coins; `from` is replaced in it by `to`.
  void StartWithPartners(bool puzzle, std::string_view from = "none", std::string_view to = "") {
    LaunchDemo();
    std::string scenario = GameUtils::ReplaceAll(Resources::ReadText("Sandbox/partners.json").value(), from, to);
    // Goes in just behind the opening brace. The trailing comma relies on the file being an object
    // with at least one member.
    scenario.insert(1, R"("player": {"rewardUser": false},)");
    puzzle ? LaunchPuzzle(SaveAtLevel(1), scenario) : LaunchDemo(scenario);
  }
  void Press(std::string_view target) {
    Tap(target);
    Wait(.6);
  }
  // Changing the account is not enough. The notice is what makes the icons look at the balance
  // again, and the replies it may cause are awaited before anything is counted.
  void SetCoins(double coins) {
    LoginUserInfo::SetAccount(eCurrency::GOLD, coins);
    LoginUserInfo::NoticeAccountChange();
    AwaitReplies();
  }
  // Tries index 0, 1, 2 and so on, and stops at the first that is not seen.
  [[nodiscard]] int Icons() const {
    int count = 0;
    while (Sees(fmt::format("{}[{}]", kIcon, count))) ++count;
    return count;
  }
  static std::vector<std::string> TakeLinks() { return Single<platform::LinkStandIn>().links.Take(); }
};

TEST_F(RecruitTest, OnlyAVisibleDetailWindowHoldsLevelTimeAndAJoinOpensTheLink) {
  StartWithPartners(true);
  EXPECT_FALSE(ReadBoard().paused);
  Press(kIcon);
  EXPECT_TRUE(ReadBoard().paused);
  EXPECT_EQ(TextOf("mTopTxt"), "Orchard Pop is looking for testers!");
  Press("mCloseBtn");
  EXPECT_FALSE(ReadBoard().paused);
  // Coming back from the background must not let the closed window stop the level again.
  Background(5);
  EXPECT_FALSE(ReadBoard().paused);

  // Drops the events of the first visit, so that the list below belongs to the second one alone.
  TakeEvents();
  Press(kIcon);
  EXPECT_TRUE(ReadBoard().paused);
  Press("mJoinBtn");
  EXPECT_THAT(TakeLinks(), ElementsAre("https://example.com/orchard-pop"));
  EXPECT_THAT(TakeEventNames("Recruitid_"),
              ElementsAre("Recruitid_orchard_entrance_click", "Recruitid_orchard_pageshow_touchoff",
                          "Recruitid_orchard_pageshow_click", "Recruitid_orchard_pageshow_click_success"));
  EXPECT_FALSE(Sees(kDetail) || Sees("QBRecruitView"));
  EXPECT_FALSE(ReadBoard().paused);
}

TEST_F(RecruitTest, AnIconWaitsForItsBalanceThenCyclesAndDriftsWithinItsMargins) {
  StartWithPartners(false);
  // Half a coin below the 500 asked for, so the second game stays hidden. The two notices that
  // follow are both high enough, yet must add one icon and not two.
  SetCoins(499.5);
  EXPECT_EQ(Icons(), 1);
  SetCoins(500);
  SetCoins(600);
  EXPECT_EQ(Icons(), 2);

  const auto picture = [&] { return Get("mIcon").Require<Image>().GetSprite(); };
  const SpritePtr first = picture();
  const Vec2 start = Get(kIcon).Position();
  // The picture changes within a second and is back to the first after two, while the icon itself
  // moves on.
  Wait(1);
  EXPECT_NE(picture(), first);
  EXPECT_NE(Get(kIcon).Position(), start);
  Wait(1);
  EXPECT_EQ(picture(), first);

  constexpr float kStep = 3;
  const Rect lane = Get("QBRecruitView/mLane").ScreenRect();
  // This wait is meant to run out. It looks for a moment at which the icon is more than 3 beyond
  // the lane on any side, and finding none in the time given is the pass.
  EXPECT_FALSE(WaitUntil(
      [&] {
        const Vec2 at = Get(kIcon).ScreenPosition();
        return at.x + kStep < lane.min.x || at.y + kStep < lane.min.y || at.x - kStep > lane.max.x ||
               at.y - kStep > lane.max.y;
      },
      30));
}

TEST_F(RecruitTest, OfALongListOnlyTheFirstFewGamesAreShown) {
  // Replaces the list of games alone; a null result lets other replies through as they are. It is
  // set before the start so that the first list is already the long one.
  SetReplyHook([](const sandbox::Exchange& exchange) -> std::optional<std::string> {
    if (exchange.path != "/game/recruit") return std::nullopt;
    return tour::Swollen(exchange.reply, 100);
  });
  StartWithPartners(false);
  Wait(1);
  EXPECT_EQ(Icons(), 12);
  EXPECT_EQ(Logged("The server sent 100 partner games, of which only the first 12 are shown"), 1);
}

TEST_F(RecruitTest, ARefusedJoinCanBeRepeatedAndItsLateSuccessStillTakesTheIconAway) {
  StartWithPartners(false);
  SetCoins(500);
  Press("QBRecruitItem[1]");
  Refuse("/game/recruit");
  Press("mJoinBtn");
  EXPECT_EQ(Toast(), "Net error");
  EXPECT_EQ(Icons(), 2);

  SetReplyHook({});
  Http::Inst().SetMode(NetMode::Hold);
  Tap("mJoinBtn");
  Tap("mJoinBtn");
  Press("mCloseBtn");
  Http::Inst().SetMode(NetMode::On);
  AwaitReplies();
  // The refused join and one for the two held taps. The window was closed before the answer, yet
  // the link opens and the icon goes.
  EXPECT_EQ(Sent("/game/recruit", "comet").size(), 2u);
  EXPECT_THAT(TakeLinks(), ElementsAre("https://example.com/comet-dash"));
  EXPECT_EQ(Icons(), 1);
}

TEST_F(RecruitTest, OfTwoIconsTappedTogetherNeitherIsLost) {
  StartWithPartners(false);
  SetCoins(500);
  // Holding the replies puts both taps ahead of either answer. After the one window is closed,
  // both icons must be there again.
  Http::Inst().SetMode(NetMode::Hold);
  Tap("QBRecruitItem[1]");
  Tap(kIcon);
  Http::Inst().SetMode(NetMode::On);
  Wait(.6);
  Press("mCloseBtn");
  EXPECT_EQ(Icons(), 2);
}

TEST_F(RecruitTest, NoLinkIsOpenedWithoutTheMessengerOrWhenItIsNoWebAddress) {
  // Swaps the second game's link for one that is not a web address. The first join is stopped by
  // that, the second by the missing messenger.
  StartWithPartners(false, "https://example.com/comet-dash", "market://details?id=other");
  SetCoins(500);
  Press("QBRecruitItem[1]");
  Press("mJoinBtn");
  Single<platform::DeviceStandIn>().installedApps.clear();
  Press(kIcon);
  Press("mJoinBtn");
  EXPECT_EQ(Toast(), "You have not installed What app, please try again later!");
  EXPECT_THAT(TakeEventNames("Recruitid_"), testing::Contains("Recruitid_orchard_pageshow_click_no_success"));
  EXPECT_THAT(TakeLinks(), IsEmpty());
  EXPECT_FALSE(Sees("QBRecruitView"));
}

TEST_F(RecruitTest, WithoutItsDetailsOrItsPosterTheIconComesBack) {
  // Points the poster at a picture that does not exist. The window then stays away, its loading
  // overlay goes, and the level runs on.
  StartWithPartners(true, "partner_orchard.png", "missing.png");
  Press(kIcon);
  EXPECT_FALSE(Sees(kDetail) || Sees("GameLoadingUI"));
  EXPECT_FALSE(ReadBoard().paused);

  Refuse("/game/recruit/orchard");
  Press(kIcon);
  EXPECT_EQ(Toast(), "Network error.");
  EXPECT_EQ(Icons(), 1);
}

}  // namespace
}  // namespace test
