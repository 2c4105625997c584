/*
 * Plays the raffle page, its spin and its draws of prizes, through taps on a running demo or
 * puzzle, then compares what the screen shows with the requests sent and the server's books. A
 * test launches with a scenario, may replace or hold the server's replies, and opens the page
 * after that, since the page is built from the replies to its two begin requests. Time is moved on
 * by waiting or by putting the app in the background. A reply hook stays in force until the next
 * one is set, so a test that needs honest replies again clears it first.
 */
#include <algorithm>
#include <map>
#include <mutex>

#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "sdk/activities/raffle/RaffleRecords.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/view/RemotePicture.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {
namespace {

using Quobin::SDK::ShownSize;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

constexpr const char* kBegin = "/game/event/begin";
constexpr const char* kEnd = "/game/event/end";
// These two fragments pick one round out of a shared path: both rounds begin and end at the same
// addresses and differ in the body's game member.
constexpr const char* kRaffle = R"("game":"raffle")";
constexpr const char* kSpin = R"("game":"spin")";
constexpr const char* kNoMoney = "Not enough money to play";

class RaffleTest : public WithdrawTest {
 protected:
  /// The first prize always wins the spin.
  void OpenWith(int cents, std::string_view prize = R"("coins": 300)", int doubled = 0) {
    // Doubled braces come out as single ones, so a prize of "coins": 300 becomes {"coins": 300,
    // "weight": 1}. The other two prizes weigh 0, which leaves the draw one outcome.
    LaunchDemo(Player(0, cents,
                      fmt::format(R"("rounds": {{"spin": {{"doubled": {}, "prizes": [
        {{{}, "weight": 1}}, {{"coins": 5, "weight": 0}}, {{"coins": 6, "weight": 0}}]}}}})",
                                  doubled, prize)));
    QBSDK::Raffle::Show(host);
    Wait(.5);
  }
  void Spin() {
    Tap("spinbtn");
    AwaitPrize();
  }

  /// `spin` is further rules for the paid spin.
  void LaunchWith(int cents, std::string_view spin = {}) {
    LaunchDemo(Player(0, cents, fmt::format(R"("rounds": {{"spin": {{{}}}}})", spin)));
  }
  void OpenPage() {
    QBSDK::Raffle::Show(host);
    Wait(.3);
  }
  // The prize window appears before it can be used, hence the further wait. A failed assertion
  // returns from this helper alone, and the test that called it goes on.
  void AwaitPrize() {
    ASSERT_TRUE(WaitUntil([&] { return Sees("SettleWidget"); }));
    Wait(.6);
  }
  // The extension is raw JSON, so a test can pass null or a bare string as well as an object. It
  // sits under the raffle key for the spin round too. Whatever is passed as `more` lands before
  // another member and must end in a comma.
  void AnswerRound(const char* path, const char* game, std::string_view extension, std::string_view more = {}) {
    Answer(path, fmt::format(R"({{"adv": {{"total": 9, {} "extensions": {{"raffle": {}}}}}}})", more, extension), game);
  }

  [[nodiscard]] std::string Cash() const { return TextOf("MyCash/num"); }
  // Takes the first cell whose marker has a scale above zero. With no cell lit the result is the
  // number of cells, one past the last index.
  [[nodiscard]] int LitCell() const {
    const auto cells = Get("roll").Children();
    return static_cast<int>(std::ranges::find_if(cells, [](Node* cell) { return cell->At("select").Scale().x > 0; }) -
                            cells.begin());
  }
  /// The first row's, as "hhmmss".
  [[nodiscard]] std::string Countdown() const {
    const auto& sheet = Resources::LoadSprites("QBRaffleView/Texture/num");
    std::string digits;
    for (const char* name : {"h_0", "h_1", "m_0", "m_1", "s_0", "s_1"}) {
      // The digit pictures are matched by their place in the sheet, which runs downwards: the
      // sprite at index 3 reads as 7, the one at index 10 as 0. Reordering the sheet would break
      // each test that reads a countdown.
      digits += std::to_string(10 - (std::ranges::find(sheet, Get(name).Require<Image>().GetSprite()) - sheet.begin()));
    }
    return digits;
  }
};

TEST_F(RaffleTest, ABetIsPaidOnceAndItsDrawEndsInTheRecords) {
  OpenWith(100);
  // While replies are held the first bet is still under way when the second tap lands. One request
  // and one debit of 5 cents, from 100 to 95, show that the second tap did nothing.
  SetNet(NetMode::Hold);
  Tap("betbtn");
  Tap("betbtn");
  SetNet(NetMode::On);
  AwaitReplies();
  EXPECT_EQ(Sent(ServerNet::endgame, "raffle").size(), 1u);
  EXPECT_EQ(Server().Books().cents, 95);
  EXPECT_EQ(TextOf("MyCash/num"), "$ 0.95");
  const std::string ticket = TextOf("showbet/number");

  // The clock jumps past the end of the hourly draw, and of no other.
  Server().ClearJournal();
  Background(3700);
  Wait(3);
  // The journal was emptied just before the jump, so the request that opened the page is not
  // counted here, only the refresh.
  EXPECT_EQ(Sent(ServerNet::begingame, "raffle").size(), 1u);
  EXPECT_FALSE(Sees("showbet"));

  Press("record_btn");
  EXPECT_EQ(TextOf("RecordWidget/mMyNumber"), ticket);
  // The gap between the lower edges of the row and the panel. A panel sized for more rows than it
  // has would leave a larger one.
  const float below = Get("RaffleRecordItem").ScreenRect().min.y - Get("RecordWidget/Panel").ScreenRect().min.y;
  EXPECT_LT(below, 80) << "the panel fits its one row";
  Press("RecordWidget/mCloseBtn");
  Press("rule_btn");
  EXPECT_THAT(TextOf("RuleWidget/mContent"), testing::HasSubstr("in Two Turns"));
  Press("RuleWidget/mCloseBtn");
  Press("back_btn");
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnDestroy(UserClose)"));
}

TEST_F(RaffleTest, ASpinDebitsAtOnceStopsOnItsPrizeAndIsDoubled) {
  OpenWith(10, R"("coins": 300)", 1);
  Refuse(ServerNet::endgame);
  // A bare tap lets the figure be read before the reply: the 10 cents are gone at once, and come
  // back when the refusal arrives.
  Tap("spinbtn");
  EXPECT_EQ(TextOf("MyCash/num"), "$ 0.00");
  AwaitReplies();
  EXPECT_EQ(TextOf("MyCash/num"), "$ 0.10");

  SetReplyHook({});
  Spin();
  EXPECT_EQ(Get("roll/select").Scale(), Vec2(1));
  EXPECT_EQ(TextOf("mBtnTxt"), "Claim x2");
  // The one button serves three steps. The first tap plays the video, the second doubles 300 to
  // 600, and the third leaves the window.
  Tap("mClaimBtn");
  Wait(kAdSeconds);
  Press("mClaimBtn");
  EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x600");
  Press("mClaimBtn");
  EXPECT_EQ(Server().Books().coins, 600);

  Wait(kAdSeconds);
  // The only 10 cents went on the first spin and its prize was coins, so no cash is left for
  // another.
  Tap("spinbtn");
  EXPECT_EQ(Toast(), "Not enough money to play");
}

TEST_F(RaffleTest, EachPrizesPictureIsFetchedOnceForItsCellsAndThePrizesPage) {
  LaunchDemo(Player(0, 10, R"("rounds": {"spin": {"prizes": [
      {"coins": 300, "icon": "/pictures/coins_small.png", "weight": 1},
      {"coins": 500, "icon": "/pictures/coins_small.png", "weight": 0},
      {"cents": 100, "icon": "/pictures/cash.png", "weight": 0}]}})"));
  // Larger than any place, so that each place would have a picture of its own size.
  const std::string large =
      Picture{1000, 1000, std::vector<std::uint8_t>(std::size_t{4} * 1000 * 1000, 255)}.EncodePng();
  // Guards the map between the hook and the test body, which need not run on the same thread.
  std::mutex mutex;
  std::map<std::string, int> fetched;
  Server().SetPictureHook([&](std::string_view path) {
    const std::scoped_lock lock(mutex);
    ++fetched[std::string(path)];
    return large;
  });
  QBSDK::Raffle::Show(host);
  Wait(.5);
  Spin();
  // Held until the test ends. A picture asked for below this line would block in the hook, so
  // nothing further down may wait for one.
  const std::scoped_lock lock(mutex);
  // Two prizes share a picture; the draws' are there too.
  EXPECT_THAT(fetched, IsSupersetOf({Pair("/pictures/coins_small.png", 1), Pair("/pictures/cash.png", 1)}));
  for (const auto& [path, times] : fetched) EXPECT_EQ(times, 1) << path;
  // Each place shows it at its own size.
  const auto width = [&](std::string_view target) {
    const Node& node = Get(target);
    return std::pair(node.Require<Image>().GetSprite()->texture->Size().x, std::ceil(ShownSize(node).x));
  };
  const auto [reward, rewardPlace] = width("SettleWidget/mReward");
  EXPECT_EQ(reward, rewardPlace);
  const auto [cell, cellPlace] = width("roll/icon");
  // Both come from the same fetched file. A smaller texture in the cell proves that the picture
  // was scaled for each place and not shared at one size.
  EXPECT_LT(cell, reward);
  EXPECT_LE(cell, cellPlace);
}

// A gift card has no amount to credit, so claiming it leads to the withdrawal form, and the prize
// ends up as a booked withdrawal.
TEST_F(RaffleTest, AGiftCardIsWithdrawn) {
  OpenWith(10, R"("giftCard": true)");
  Spin();
  Press("mClaimBtn");
  Press("CashCard");
  Submit();
  ASSERT_EQ(Server().Books().withdrawals.size(), 1u);
  EXPECT_EQ(Server().Books().withdrawals[0].kind, 4);
  EXPECT_FALSE(Sees("SettleWidget"));
}

TEST_F(RaffleTest, OpensFromTheIconBarAndHoldsLevelTimeOnlyWhileItIsUp) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 0));
  // Refusing one of the two rounds is enough to keep the page shut. The level must then run on,
  // with neither the page nor the loading overlay left behind.
  Refuse(ServerNet::begingame, "spin");
  Press("m_Raffle");
  EXPECT_FALSE(Sees("QBRaffleView") || Sees("GameLoadingUI") || ReadBoard().paused);

  SetReplyHook({});
  Press("m_Raffle");
  EXPECT_TRUE(ReadBoard().paused);
  Press("back_btn");
  EXPECT_FALSE(ReadBoard().paused);
}

TEST_F(RaffleTest, APageThatCannotOpenSaysSoOnceAndLeavesNoOverlay) {
  LaunchWith(0);
  for (const char* refused : {kRaffle, kSpin, ""}) {
    Refuse(kBegin, refused);
    OpenPage();
    // Taking the calls out empties the list, so each pass sees its own failure alone and a second
    // report would show up as an extra element.
    EXPECT_THAT(std::exchange(host->calls, {}), ElementsAre("OnFailed(NetError)")) << refused;
    EXPECT_FALSE(Sees("QBRaffleView") || Sees("GameLoadingUI")) << refused;
  }
  // With this entrance closed the page fails for another reason than the network, and the host is
  // told which.
  LaunchDemo(R"({"entrances": {"Consume": false}})");
  OpenPage();
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(ServerNo)"));
}

TEST_F(RaffleTest, ARoundsExtensionsAreReadWithTheFirstTwoHundredEntriesOfEachList) {
  LaunchWith(100);
  std::string draws;
  for (int id = 1; id <= 300; ++id) draws += fmt::format(R"({}{{"id": {}, "title": "Draw"}})", id > 1 ? "," : "", id);
  AnswerRound(kBegin, kRaffle, fmt::format(R"({{"raffles": [{}]}})", draws));
  std::optional<ExcitationRewardRes> begun;
  // Asks for the round directly, without the page, because the limit belongs to the reading of the
  // reply. The last id kept is 200, so the entries dropped are those at the end.
  ServerNet::Inst().BeginGame("raffle", [&](const ExcitationRewardRes& res) { begun = res; });
  ASSERT_TRUE(WaitUntil([&] { return begun.has_value(); }));
  const auto read = ReadRaffleExtension<RaffleBetData>(begun->data.adv);
  ASSERT_TRUE(read);
  ASSERT_THAT(read->raffles, SizeIs(200)) << "no window shows more, and each reads them in a frame";
  EXPECT_EQ(read->raffles.back().id, 200);
}

TEST_F(RaffleTest, WithoutASpinTheDrawsRiseIntoItsPlace) {
  LaunchWith(100);
  OpenPage();
  const float withSpin = PixelOf(Get("betbtn")).y;
  Press("back_btn");

  Answer(kBegin, R"({"adv": {"total": 9, "extensions": {}}})", kSpin);
  OpenPage();
  EXPECT_FALSE(Sees("SpinView"));
  // Pixel positions grow downwards, so a smaller y is higher up. Screen rectangles grow upwards,
  // which is why the heading below must end under the lower edge of the back button.
  EXPECT_LT(PixelOf(Get("betbtn")).y, withSpin - 400);
  EXPECT_LT(Get("Heading").ScreenRect().max.y, Get("back_btn").ScreenRect().min.y) << "clear of the top bar";
}

TEST_F(RaffleTest, ABetUnderWayIsSentOnceAndARefusedOneMayBeRepeated) {
  LaunchWith(100);
  OpenPage();
  Refuse(kEnd);
  Press("betbtn");
  EXPECT_THAT(Tracked("Lucky_Betting_prize1_click"), ElementsAre(Contains(Pair("result", "0"))));
  EXPECT_EQ(Cash(), "$ 1.00");

  SetReplyHook({});
  SetNet(NetMode::Hold);
  Tap("betbtn");
  Tap("betbtn");
  Tap("back_btn");
  SetNet(NetMode::On);
  AwaitReplies();
  // One is the refused bet, the other stands for both taps made while replies were held. The debit
  // of 5 cents is booked although Back was tapped before the reply came.
  EXPECT_THAT(Sent(kEnd), SizeIs(2));
  EXPECT_DOUBLE_EQ(LoginUserInfo::Cash(), .95);
}

TEST_F(RaffleTest, ARowCountsDownAndAsksForItsRefreshOnce) {
  LaunchWith(0);
  AnswerRound(kBegin, kRaffle, R"({"raffles": [{"id": 7, "title": "Kite", "inteval": 2, "npc": 100, "ttl": 7200}]})");
  OpenPage();
  EXPECT_EQ(TextOf("RaffleBetItem/name"), "Kite") << "a row without a picture still shows";
  Background(50);
  Wait(.1);
  EXPECT_EQ(TextOf("joinnum"), "0 Participated");
  // 7200 seconds less 7140, which is 01:59:00, makes 60 seconds gone. The number of participants
  // was still 0 some 50 seconds in and has risen by now.
  ASSERT_TRUE(WaitUntil([&] { return Countdown() == "015900"; }));
  EXPECT_EQ(TextOf("joinnum"), "105 Participated");

  AnswerRound(kBegin, kRaffle, R"({"raffles": [{"id": 7, "ttl": -5}]})");
  // Runs well past the 7140 seconds left. The refresh brings a time that is already negative,
  // which shows as zeros and must not set off one request after another: two in all, the opening
  // and this one.
  Background(8000);
  Wait(5);
  EXPECT_EQ(Countdown(), "000000");
  EXPECT_THAT(Sent(kBegin, kRaffle), SizeIs(2));

  // The largest 32-bit figure is over 596,000 hours, but the row has two digits for hours, so the
  // display stops at its highest reading.
  AnswerRound(kBegin, kRaffle, R"({"raffles": [{"id": 7, "ttl": 2147483647}]})");
  OpenPage();
  EXPECT_EQ(Countdown(), "995959");
}

TEST_F(RaffleTest, TheDevicesClockSetEitherWayLeavesTheCountdownToTheServer) {
  LaunchWith(0);
  AnswerRound(kBegin, kRaffle, R"({"raffles": [{"id": 7, "inteval": 2, "npc": 100, "ttl": 7200}]})");
  OpenPage();
  // With the .3 seconds of opening this makes 10. Three more pass in the loop and 31 after it, 44
  // in all, and 7200 - 44 = 7156 seconds is 01:59:16. An hour's shift of the device's clock in
  // either direction leaves no trace in that sum.
  Wait(9.7);
  for (const double ahead : {-3600., 3600., 0.}) {
    Clock::Inst().SetDeviceClock(ahead);
    Wait(1);
  }
  Background(30);
  Wait(1);
  EXPECT_EQ(Countdown(), "015916");
  EXPECT_THAT(Sent(kBegin, kRaffle), SizeIs(1));
}

TEST_F(RaffleTest, ARecycledRowKeepsItsTicketAndItsTime) {
  LaunchWith(100);
  std::string draws = R"({"id": 1, "ttl": 600})";
  for (int id = 2; id <= 20; ++id) draws += fmt::format(R"(, {{"id": {}, "ttl": 9000}})", id);
  AnswerRound(kBegin, kRaffle, fmt::format(R"({{"raffles": [{}]}})", draws));
  OpenPage();
  AnswerRound(kEnd, kRaffle, R"({"raffles": [{"id": 1, "ttl": 600, "no": "42"}]})");
  Press("betbtn");

  // Scrolls to the far end and back, so that the first draw's row is given to other draws and then
  // returned. The ticket may show only beside the draw it was bought for.
  for (const float end : {1.f, 0.f}) {
    Get("BetView/Scroll View").Require<ScrollView>().ScrollTo({0, end});
    Background(100);
    Wait(.5);
    EXPECT_EQ(Sees("showbet"), end == 0);
  }
  EXPECT_EQ(TextOf("showbet/number"), "42");
  // Digits of fixed width compare like numbers. Two spells of 100 seconds leave less than 400 of
  // the 600, that is at most 00:06:40, so time ran on while the row was out of sight.
  EXPECT_LT(Countdown(), "000641");
}

TEST_F(RaffleTest, TheLightRunsFiveLapsOntoThePrizeWhichIsThenDoubled) {
  LaunchWith(100, R"("perDay": 2, "interstitialEvery": 1, "prizes": [{"coins": 1, "weight": 0},
                     {"coins": 2, "weight": 0}, {"cents": 300}, {"coins": 4, "weight": 0}, {"coins": 5, "weight": 0}])");
  OpenPage();
  const int start = LitCell();
  Tap("spinbtn");
  Tap("spinbtn");
  int moves = 0, lit = start;
  ASSERT_TRUE(WaitUntil([&] {
    // Stores the present cell and compares the one before with it, adding one for each change. The
    // poll must see every step of the light, or the total comes out short.
    moves += std::exchange(lit, LitCell()) != LitCell();
    EXPECT_TRUE(Sees("SettleWidget") || Cash() == "$ 0.90") << "the figure must not give the prize away";
    return Sees("SettleWidget");
  }));
  EXPECT_EQ(lit, 2);
  // Seven steps, then as many as bring the light to cell 2, then five laps of five cells. From
  // cell 0 that is 7 + 0 + 25 = 32, from cell 1 it is 7 + 4 + 25 = 36, and both end on cell 2.
  EXPECT_EQ(moves, 7 + (2 - (start + 7) % 5 + 5) % 5 + 5 * 5);
  EXPECT_THAT(Sent(kEnd), SizeIs(1));
  EXPECT_EQ(Cash(), "$ 3.90");
  Wait(.6);
  EXPECT_EQ(TextOf("mBtnTxt"), "Claim x2");

  Tap("mClaimBtn");
  Wait(kAdSeconds);
  EXPECT_EQ(TextOf("mNumber"), "x3") << "the video only unlocks the doubling";
  SetNet(NetMode::Hold);
  Tap("mClaimBtn");
  Tap("mClaimBtn");
  SetNet(NetMode::On);
  AwaitReplies();
  EXPECT_THAT(Sent("/game/spin/doubled"), SizeIs(1));
  EXPECT_EQ(TextOf("mNumber"), "x6");
  // 100 cents less 10 for the spin, plus the prize of 300 doubled to 600.
  EXPECT_EQ(Server().Books().cents, 690);
  Press("mClaimBtn");
  EXPECT_TRUE(AdAdapter::GetAdsPlayingState());
  Wait(kAdSeconds);
  EXPECT_FALSE(Sees("SettleWidget") || AdAdapter::bannerPlaying());

  Tap("spinbtn");
  AwaitPrize();
  Press("mClaimBtn");
  EXPECT_EQ(TextOf("mNumber"), "x6") << "one video serves the whole page";
  Press("SettleWidget/mCloseBtn");
  // The scenario allows two spins a day and both are used, so the refusal names the times and not
  // the money.
  Press("spinbtn");
  EXPECT_EQ(Toast(), "No times to play");
}

TEST_F(RaffleTest, NoReplyLeavesTheSpinStuck) {
  LaunchWith(100);
  OpenPage();
  Refuse(kEnd);
  Press("spinbtn");
  EXPECT_EQ(Cash(), "$ 1.00");

  // Valid JSON of the wrong kind: a string where an object belongs. The spin has to be given up
  // without a prize window, and the button must work again for the next step.
  AnswerRound(kEnd, kSpin, R"("nonsense")");
  Press("spinbtn");
  EXPECT_FALSE(Sees("SettleWidget"));

  AnswerRound(kEnd, kSpin,
              R"({"cost": 5, "spins": [{"id": "a"}], "spin": {"id": "b", "amount": 77, "icon": "nowhere"}})");
  Tap("spinbtn");
  AwaitPrize();
  EXPECT_EQ(TextOf("mNumber"), "x77") << "a prize that is on no cell is shown all the same";
  Press("mClaimBtn");
  Press("spinbtn");
  EXPECT_EQ(Toast(), kNoMoney);

  // Without any extension the page still opens, with neither of its halves, and the player must be
  // able to leave it.
  AnswerRound(kBegin, "", "null");
  OpenPage();
  EXPECT_FALSE(Sees("SpinView") || Sees("BetView"));
  EXPECT_TRUE(CanTap("back_btn"));
}

}  // namespace
}  // namespace test
