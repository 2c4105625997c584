/*
 * Checks the withdrawal window around the form: which panel and cards it builds from the server's
 * lists, what happens when these lists fail or come late, the history and its scrolling, and the
 * ways in from the demo, the home screen and the spotlight. Most tests replace a reply with Answer
 * before they open the window, since the lists are fetched on opening. Others hold the net, open
 * or switch views, and release it to see that a late reply does not change what the player is
 * looking at by then.
 */
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/standin/MailStandIn.h"
#include "puzzle/flow/GameMgr.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kNetworkError = "Network error,please try again later.";

using WithdrawWindow = WithdrawTest;

// The panel depends on which keys the reply has, even when a list is empty. With both it is
// balancePanel, opened at the tab of the kind; with one alone it is coinPanel or moneyPanel,
// whatever kind was asked for.
TEST_F(WithdrawWindow, ThePanelFollowsTheListsThatExist) {
  LaunchDemo(Player(12345, 250));
  const std::string option = R"([{"total": 1, "cost": 10000, "zhifufangshi": "Paypal"}])";
  const struct {
    int kind;
    std::string lists;
    const char *figure, *text, *card, *trackedType;
  } cases[] = {
      {0, R"({"CASH":)" + option + R"(,"COIN":[]})", "balancePanel/amountText", "$ 2.5", "CashCard", "1"},
      {1, R"({"CASH":[],"COIN":)" + option + "}", "balancePanel/moneyTipsText", "$1.23", "CoinCard", "2"},
      {0, R"({"COIN":)" + option + "}", "coinPanel/amountText", "12.34K", "CoinCard", "1"},
      {1, R"({"CASH":)" + option + "}", "moneyPanel/amountText", "$2.5", "CashCard", "2"},
      {1, R"({"COIN":[{"total": 0, "cost": 0}]})", "coinPanel/coinText", "$0.00", "CoinCard", "1"},
      {1, R"({"CASH":[],"COIN":[{"total": 1}]})", "balancePanel/moneyTipsText", "$0", "CoinCard", "2"},
  };
  for (const auto& [kind, lists, figure, text, card, trackedType] : cases) {
    SCOPED_TRACE(lists);
    Answer(ServerNet::withdrawlimit, lists);
    Open(kind);
    EXPECT_EQ(TextOf(figure), text);
    EXPECT_TRUE(CanTap(card));
    EXPECT_EQ(Tracked("withdraw_withdrawui_uidisplay").back()["type"], trackedType);
    Press("backObj");
    EXPECT_FALSE(Sees(kWindow));
  }

  // No prize of this kind is there to take. The window opens all the same, without a card, and can
  // be closed.
  Open(2);
  EXPECT_EQ(Toast(), "withdraw setting is null!");
  EXPECT_TRUE(CanTap("backObj") && !Sees("CashCard"));
}

TEST_F(WithdrawWindow, EachFetchOfTheListsAsksAnewSoThatNoCacheCanAnswerIt) {
  LaunchDemo(Player(12345, 250));
  for (int time = 0; time < 3; ++time) {
    Open(0);
    Press("backObj");
  }
  // A set drops repeats, so three openings reach a size of three only if their queries differ.
  // More are allowed, as other fetches may be in the journal.
  std::set<std::string> queries;
  for (const sandbox::Exchange& exchange : Server().Journal(ServerNet::withdrawlimit)) {
    if (exchange.body.starts_with("random=")) queries.insert(exchange.body);
  }
  EXPECT_GE(queries.size(), 3u);
}

TEST_F(WithdrawWindow, WithoutOptionsThePlayerIsBackInTheLevel) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 0));
  // A refusal, a reply without lists and a dead network must all look the same to the player. The
  // network is cut last because nothing in the loop turns it on again.
  const std::function<void()> troubles[] = {[&] { Refuse(ServerNet::withdrawlimit); },
                                            [&] { Answer(ServerNet::withdrawlimit, "{}"); },
                                            [] { SetNet(NetMode::Off); }};
  for (const auto& trouble : troubles) {
    trouble();
    Press("m_CashBtn");
    EXPECT_EQ(Toast(), kNetworkError);
    EXPECT_FALSE(Sees(kWindow) || ReadBoard().paused);
    // Gives the toast time to go, since the next pass expects the same text.
    Wait(2.5);
  }

  SetReplyHook({});
  SetNet(NetMode::Hold);
  Press("m_GoldBtn");
  // While the reply is held back, a button to cancel comes up after a while. Once it is pressed,
  // the late reply may neither open the window nor pause the level.
  ASSERT_TRUE(WaitUntil([&] { return CanTap("cancelBtn"); }));
  Press("cancelBtn");
  SetNet(NetMode::On);
  AwaitReplies();
  EXPECT_FALSE(Sees(kWindow) || ReadBoard().paused);
}

// The window is first left open on its history, then asked for twice while the net holds the
// replies. Only the second request, kind 4 with its $3, may be seen at the end.
TEST_F(WithdrawWindow, OpeningItAgainShowsOnlyTheLatestKind) {
  LaunchDemo(Player(0, 0));
  TapDemo("ShowUGUI");
  Wait(.4);
  Press("historyBtn");
  SetNet(NetMode::Hold);
  Open(0);
  Open(4, 3);
  SetNet(NetMode::On);
  AwaitReplies();
  EXPECT_FALSE(Sees("balancePanel") || Sees("historyPanel"));
  EXPECT_EQ(TextOf("CashCard/amountText"), "$3");
}

TEST_F(WithdrawWindow, AHistoryOfThousandsScrollsWholeOnTenRowsAndIsSummedInCents) {
  LaunchDemo(Player(0, 0));
  constexpr int kRecords = 5000;
  // Records lie a day apart, so that no two share a date and a row's date is enough to tell its
  // record.
  constexpr long long kFirstStamp = 1700000000, kDay = 86400;
  std::string records;
  // Each record's date tells it in its row.
  std::map<std::string, int> recordOn;
  for (int id = 1; id <= kRecords; ++id) {
    const std::string stamp = std::to_string(kFirstStamp + id * kDay);
    records += fmt::format(R"({}{{"id": "{}", "total": 0.01, "status": 3, "tixianshijian": "{}"}})", id > 1 ? "," : "",
                           id, stamp);
    // The key is made by the same conversion and format that the row's text is compared with.
    recordOn[HistoryItem::StampToDateTime(stamp)->ToString("%m/%d/%Y %T")] = id;
  }
  Answer(ServerNet::withdrawrecord, fmt::format(R"({{"list": [{}]}})", records));
  Open(0);
  Press("historyBtn");
  // 5000 records of one cent each make exactly $50.
  EXPECT_EQ(TextOf("historyPanel/amountText"), "$50");
  int rows = 0;
  while (Sees(fmt::format("HistoryRow[{}]", rows))) ++rows;
  // A few rows are used over and over for the whole list, rather than one for each record.
  EXPECT_LE(rows, 10);

  const Rect view = Get("historyPanel/parent").ScreenRect();
  // The height of a row and a tenth more, to allow for the space between rows. A larger distance
  // from the view's edge to the nearest middle means that a row is missing.
  const float step = Get("HistoryRow").ScreenRect().Size().y * 1.1f;
  // The records whose rows stand in view, from the top, by the heights of their middles.
  const auto rowsInView = [&] {
    std::map<float, int> byHeight;
    for (int row = 0; row < rows; ++row) {
      const Rect rect = Get(fmt::format("HistoryRow[{}]", row)).ScreenRect();
      const std::string date = TextOf(fmt::format("HistoryRow[{}]/dateText", row));
      // The height is negated so that the map, which sorts upwards, begins with the topmost row:
      // middles at 900 and 800 become -900 and -800. A date that is not known gives 0, which is no
      // record's number.
      if (view.Contains(rect.Center())) byHeight[-rect.Center().y] = recordOn[date];
    }
    return byHeight;
  };
  const auto inView = [&] {
    std::vector<int> ids;
    for (const auto& [height, id] : rowsInView()) ids.push_back(id);
    return ids;
  };
  // A run of records with no gap, from the top of the view to its foot.
  const auto expectARun = [&](const std::string& when) {
    // A failed ASSERT leaves only this lambda, so the text in when is what tells which moment it
    // was.
    const auto shown = rowsInView();
    ASSERT_FALSE(shown.empty()) << when;
    // The first key is a negated height, so adding it to the top edge gives the distance between
    // the two.
    EXPECT_LT(view.max.y + shown.begin()->first, step) << when << ": a gap at the top";
    EXPECT_LT(-shown.rbegin()->first - view.min.y, step) << when << ": a gap at the foot";
    int next = shown.begin()->second;
    for (const auto& [height, id] : shown) ASSERT_EQ(id, next++) << when;
  };
  expectARun("at the top");
  EXPECT_EQ(inView().front(), 1);

  // Quick flicks up the list: in every frame of their coasting the rows keep up.
  const Vec2 middle = PixelOf(Get("historyPanel/parent"));
  for (int flick = 0; flick < 3; ++flick) {
    Drag(middle + Vec2(0, 350), middle - Vec2(0, 350), .05);
    // One second of coasting is followed at 60 frames, with the run checked before each step.
    for (int frame = 0; frame < 60; ++frame) {
      expectARun(fmt::format("frame {} of flick {}", frame, flick));
      Wait(1. / 60);
    }
  }
  EXPECT_GT(inView().front(), 30);
  // A spin of the wheel moves the list by several rows in one frame.
  const int before = inView().front();
  Input::Inst().FeedScroll(view.Center(), {0, -8});
  Wait(1. / 60);
  expectARun("after the wheel");
  EXPECT_GT(inView().front(), before + 4);

  auto& list = Get("historyPanel/parent").Require<ScrollView>();
  // The position is a fraction of the list: 1 is its end and 0 its start.
  list.ScrollTo({0, 1});
  Wait(1. / 60);
  expectARun("at the end");
  EXPECT_EQ(inView().back(), kRecords);
  list.ScrollTo({0, 0});
  Wait(1. / 60);
  EXPECT_EQ(inView().front(), 1);
}

TEST_F(WithdrawWindow, AHistoryLongerThanAReplyMayHoldIsShownToItsLastRecord) {
  LaunchDemo(Player(0, 0));
  // More than 10 MB on the wire, past the 8 MiB that any other reply may hold; newest first, a second apart.
  constexpr int kRecords = 100'000;
  constexpr std::int64_t kFirstStamp = 1700000000;
  // These records go into the sandbox's books instead of a prepared reply, so that the real answer
  // with its full size crosses the wire.
  Server().BookWithdrawals({.kind = 0, .asset = 8, .cents = 30, .method = "Paypal", .time = kFirstStamp}, kRecords);
  Open(0);
  Press("historyBtn");
  const auto datesInView = [&] {
    std::vector<std::string> dates;
    for (int row = 0; Sees(fmt::format("HistoryRow[{}]", row)); ++row) {
      dates.push_back(TextOf(fmt::format("HistoryRow[{}]/dateText", row)));
    }
    return dates;
  };
  const auto dateOf = [](std::int64_t stamp) {
    return HistoryItem::StampToDateTime(std::to_string(stamp))->ToString("%m/%d/%Y %T");
  };
  // The newest of the records is 99,999 seconds after the first one and stands at the top.
  EXPECT_THAT(datesInView(), Contains(dateOf(kFirstStamp + kRecords - 1)));

  Get("historyPanel/parent").Require<ScrollView>().ScrollTo({0, 1});
  Wait(1. / 60);
  const std::vector<std::string> dates = datesInView();
  EXPECT_LE(dates.size(), 10u);
  // The oldest record comes last; it would be missing if the reply had been cut anywhere.
  EXPECT_THAT(dates, Contains(dateOf(kFirstStamp)));
}

TEST_F(WithdrawWindow, ACardChecksTheBalanceAndThenTheConditions) {
  // The player is one coin short of 10000 and one cent short of $5, but has exactly the $4.99 of
  // the second card.
  LaunchDemo(Player(9999, 499));
  Answer(ServerNet::withdrawlimit, R"({"COIN": [{"total": 1, "cost": 10000, "costType": 8}], "CASH": [{"total": 5},
      {"total": 4.99, "zhifufangshi": "Paypal"},
      {"total": 1, "extensions": {"match": false, "conditions": [
          {"target": 7, "status": 3, "msg": "Play"}, {"target": 0}, {"target": 2, "status": 9}]}}]})");
  Open(0);
  Press("CashCard");
  EXPECT_EQ(Toast(), "Reach $5 to cash out");
  // The form opens, as its back button shows: $4.99 against 499 cents must not fail by a rounding
  // error.
  Press("CashCard[1]");
  Press("backBtn");

  Press("CashCard[2]");
  EXPECT_EQ(TextOf("ConditionRow/progressText"), "3 / 7");
  // A full bar is 400 wide, so 3 of 7 gives 171.43. A target of 0 counts as reached, and 9 of 2
  // stops at the full width.
  EXPECT_NEAR(Get("progressImage").Size().x, 171.43, .01);
  EXPECT_EQ(Get("progressImage[1]").Size().x, 400);
  EXPECT_EQ(Get("progressImage[2]").Size().x, 400);
  Press("conditionPanel/backObj");

  Press("coinBtn");
  Press("CoinCard");
  EXPECT_EQ(Toast(), "Reach 10000 Coins to cash out");
  EXPECT_EQ(Tracked("withdraw_coinpage_cardclick").size(), 1);
  // The events stand in the order of the taps. The one without a reason is the card that opened
  // the form; the others name too little cash, conditions not met and too few coins.
  EXPECT_THAT(Tracked("withdraw_withdrawui_listclick_0"),
              ElementsAre(StringMap{{"type", "2"}, {"reason", "现金不足"}}, StringMap{{"type", "2"}},
                          StringMap{{"type", "2"}, {"reason", "不满足提现条件"}},
                          StringMap{{"type", "1"}, {"reason", "金币不足"}}));
}

TEST_F(WithdrawWindow, TheHistorySumsWhatWasPaidOut) {
  // The stamp 1700000000 is 22:13:20 in UTC, so the rows have to show 23:13:20.
  application.utcOffsetSeconds = 3600;
  LaunchDemo(Player(0, 0));
  // Thirty cents after them, which a sum in float would show as $0.9999998.
  const std::vector<std::string> cents(30, R"({"total": 0.01, "status": 3, "tixianshijian": "1700000000"})");
  // Only status 3 counts as paid: 0.1 + 0.6 + 30 times 0.01 is $1, without the 2 under audit and
  // the 9 that failed. The last argument limits this reply to the cash records, so the coins keep
  // a history of their own.
  Answer(ServerNet::withdrawrecord,
         fmt::format(R"({{"list": [
      {{"total": 0.1, "status": 3, "tixianshijian": "1700000000"}},
      {{"total": 2, "status": 0, "tixianshijian": "1700000000123"}},
      {{"total": 0.6, "status": 3, "tixianshijian": "170000000"}},
      {{"total": 9, "status": 2, "tixianshijian": "-170000000"}}, {}]}})",
                     fmt::join(cents, ",")),
         "zichanleixing=8");
  Open(0);
  Press("historyBtn");
  EXPECT_EQ(TextOf("historyPanel/amountText"), "$1");
  // A stamp of 13 digits is read as milliseconds and gives the same second as the one of 10. One
  // of nine digits or a negative one leaves the date empty, though the row is still shown.
  const char* rows[][2] = {
      {"Settled", "11/14/2023 23:13:20"}, {"Audit", "11/14/2023 23:13:20"}, {"Settled", ""}, {"Failed", ""}};
  for (int i = 0; const auto& [status, date] : rows) {
    const Node& row = Get(fmt::format("HistoryRow[{}]", i++));
    EXPECT_EQ(row.At<Image>("statuImage").GetSprite(), Resources::LoadSprite(std::string("CashOut/Status") + status));
    EXPECT_EQ(row.At<Text>("dateText").GetText(), date);
  }

  Press("historyContactBtn");
  Press("historyPanel/backObj");
  Press("contactBtn");
  const auto mails = Single<platform::MailStandIn>().mails.Take();
  ASSERT_EQ(mails.size(), 2);
  // The mail from the history ends with the uk line, and the one from the page has none.
  EXPECT_THAT(mails[0].body, testing::EndsWith("uk:" + SDKLogin::QelmData().uk));
  EXPECT_THAT(mails[1].body, testing::Not(testing::HasSubstr("uk:")));
  EXPECT_EQ(mails[1].subject, Application::Inst().productName + "_v" + Application::Inst().version);

  // The cash records arrive when the player is looking at those of the coins.
  SetNet(NetMode::Hold);
  Press("historyBtn");
  Press("historyPanel/backObj");
  Press("coinBtn");
  Press("historyBtn");
  SetNet(NetMode::On);
  AwaitReplies();
  // This player has no coin records, so a row or a sum here could only come from the late cash
  // reply.
  EXPECT_FALSE(Sees("HistoryRow"));
  EXPECT_EQ(TextOf("historyPanel/amountText"), "$0");
}

TEST_F(WithdrawWindow, OnATallScreenTheHistoryCoversThePageAndATipLeavesItsButtonClear) {
  application.width = 750;
  application.height = 1750;
  LaunchDemo(Player(0, 0));
  Open(0);
  Press("historyBtn");
  GameToastView::Show(kNetworkError);
  Wait(.3);
  const Rect history = Get("historyPanel/Panel").ScreenRect();
  const Rect page = Get("balancePanel/Panel").ScreenRect();
  // The history may reach beyond the page but not fall short of it, or the page would show above
  // or below it.
  EXPECT_LE(history.min.y, page.min.y);
  EXPECT_GE(history.max.y, page.max.y);
  EXPECT_FALSE(Get("middleDownTip").ScreenRect().Overlaps(Get("historyContactBtn").ScreenRect()));
}

TEST_F(WithdrawWindow, TheBalanceDisplayKeepsToTheGate) {
  options.demo = true;
  // Cash is closed by the gate and coins are not. Both balances stay hidden until the login; then
  // 123456 cents are shortened to 1.23K, while 999 is still written out.
  options.scenario = R"({"player": {"coins": 999, "cents": 123456}, "entrances": {"WithdrawMoneyCanEnter": false}})";
  Launch();
  EXPECT_FALSE(Sees("moneyObj") || Sees("coinObj"));
  AwaitLogin();
  EXPECT_EQ(TextOf("moneyAmount"), "1.23K");
  EXPECT_EQ(TextOf("coinAmount"), "999");
  EXPECT_TRUE(Sees("coinEnter") && !Sees("moneyEnter"));
  // The cash balance is shown in spite of the gate, but a tap on it opens nothing.
  Press("moneyObj");
  EXPECT_FALSE(Sees(kWindow));
  Press("coinObj");
  EXPECT_TRUE(Sees("coinScrollView"));
}

TEST_F(WithdrawWindow, TheSpotlightLeadsANewPlayerToItOnce) {
  const std::string newPlayer =
      fmt::format(R"({{"rounds": {{"daverevi": {{"prizes": [{{"cents": 60}}]}}}}, {}}})", kQuiet);
  LaunchPuzzle(SaveAtLevel(3), newPlayer);
  // The round pays its prize of 60 cents, which gives the new player something to withdraw before
  // the views are announced.
  ServerNet::Inst().EndGame("daverevi", {});
  AwaitReplies();
  BaseView::AnnounceViews();
  Wait(1);
  ASSERT_TRUE(Sees("CircleGuideView"));
  EXPECT_TRUE(ReadBoard().paused);
  // The spotlight lets only the cash button through.
  EXPECT_FALSE(CanTap("m_GoldBtn"));
  Press("m_CashBtn");
  EXPECT_TRUE(Sees("moneyScrollView") && !Sees("CircleGuideView"));
  Press("CashCard");
  Submit();
  Press("backObj");
  // Closing the window after the withdrawal must not bring the guide back, and the level has to
  // run again.
  EXPECT_FALSE(Sees("CircleGuideView") || ReadBoard().paused);
}

TEST_F(WithdrawWindow, TheHomeScreensBalancesOpenTheirTabs) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 60));
  ZTBASE::GameSys::Ins().GetGame<HXGame::GameMgr>()->GoHome();
  Wait(1);
  Press("HomeView/m_Gold");
  EXPECT_TRUE(Sees("coinScrollView"));
  Press("backObj");
  Press("HomeView/m_Cash");
  Press("CashCard");
  Submit();
  Press("backObj");
  // 60 cents less the 50 withdrawn; the home screen has to follow the change as the HUD does in a
  // level.
  EXPECT_EQ(TextOf("HomeView/m_CashTxt"), "0.10");
  Press("m_Go");
  EXPECT_FALSE(ReadBoard().paused);
}

}  // namespace
}  // namespace test
