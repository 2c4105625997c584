/*
 * Checks how server replies become account balances and records, and how requests are put into
 * paths and bodies. The fixture starts the demo on a sandbox account and counts the account
 * announcements; its tests send a request, wait with AwaitReplies and then compare the SDK's
 * balances, the sandbox's books or its journal. Callbacks run while AwaitReplies waits, so results
 * are read after it. The ServerRulesTest cases call parsing and merging functions directly,
 * without a launch.
 */
#include <atomic>
#include <numeric>
#include <random>
#include <thread>

#include "sdk/core/Core.h"
#include "sdk/core/server/NewestRecords.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class ServerNetTest : public SdkTest {
 protected:
  // The account begins with 10 coins and 100 cents, which is 1 in cash, and a "scratch" round pays
  // 80 coins. The listener is added after the launch, so announcements made by the login are not
  // counted.
  void SetUp() override {
    LaunchDemo(R"({"player": {"coins": 10, "cents": 100},
                   "rounds": {"scratch": {"prizes": [{"coins": 80}]}}})");
    SDKBus::Listen<SDKBus::AccountChange>([this] { ++announcements; });
  }

  /// Keeps the reply's code.
  auto Noted() {
    return [this](const MsgAckRoot& res) { code = res.code; };
  }

  int announcements = 0;
  // Stays empty until a reply arrives, which keeps a callback that did not run apart from one that
  // brought code 0.
  std::optional<int> code;
};

TEST_F(ServerNetTest, ARoundIsBookedEvenWhenItsCallerHasGone) {
  Adv begun;
  ServerNet::Inst().BeginGame("scratch", [&](const ExcitationRewardRes& res) { begun = res.data.adv; });
  AwaitReplies();
  EXPECT_EQ(begun.total, 10);
  EXPECT_EQ(announcements, 0);

  // The temporary Object dies at the end of this statement, before the reply comes, so the
  // callback bound to it must not run. The booking has to happen regardless of it.
  ServerNet::Inst().EndGame("scratch", 3, Object().WhileAlive([] { ADD_FAILURE(); }));
  AwaitReplies();
  ServerNet::Inst().DoubleReward("scratch", {});
  AwaitReplies();

  // The 10 coins at the start, 80 for the round and 80 for doubling it make 170, on the client and
  // on the server alike.
  EXPECT_EQ(LoginUserInfo::Coins(), 170);
  EXPECT_EQ(Server().Books().coins, 170);
  EXPECT_EQ(announcements, 2);
  // Compares the body as text, so the order of the keys and the explicit nulls are checked too.
  EXPECT_EQ(Sent("/game/event/end").at(0).Dump(),
            R"({"game":"scratch","cached":{"interstitial":1,"video":1,"native":1},"props":{"productversionname":")" +
                application.version +
                R"(","productversioncode":"1","qudao":"Organic"},)"
                R"("exts":{"ticket":null,"level":3,"lasted":0,"pieceId":null,"raffleId":null}})");
}

TEST_F(ServerNetTest, BooksOnlyWhatAReplyReallySays) {
  // One reply and what it should do to the account. The doubling flag selects which of the two
  // requests receives it, since their data is laid out differently. Coins and cash default to the
  // balances set before each case, so a row that leaves them out expects them unchanged.
  const struct {
    bool doubling;
    const char* data;
    int code, announcements;
    double coins = 10, cash = 1;
  } cases[] = {
      {false, R"({"adv":{"balances":[{"currency":"USD","total":"1.25"},{"currency":"GOLD","total":300}]}})", 0, 1, 300,
       1.25},
      {false, R"({"adv":{"balances":[{"currency":"1","total":"0"},{"currency":"usd","total":"9"}]}})", 0, 1, 0},
      {false, R"({"adv":{"balances":[{"currency":"GOLD","total":"lots"},{"currency":"USD","total":"inf"},null]}})", 0,
       1},
      {false, R"({"adv":{"balances":[]}})", 0, 1},
      {false, R"({"adv":{"ads":null,"rewards":null}})", 0, 0},
      {false, R"({"vid":"1"})", -2, 0},
      {false, "null", -2, 0},
      {false, R"({"adv":{"balances":[{"currency":"GOLD","total":"5"}],"rewards":7}})", -2, 0},
      {true, R"({"balances":[{"total":"20"},{"total":"30"},{"zichanleixing":8,"currency":"CNY","total":"2"}]})", 0, 1,
       30, 2},
      {true, R"({"balances":[{"total":"0"},{"zichanleixing":8,"total":"nan"}]})", 0, 1},
      {true, "{}", 0, 0},
      {true, "null", -2, 0},
  };
  // Balances are totals that replace the old value, so a stated "0" empties the coins. Totals such
  // as "lots", "inf" or "nan" leave the balance alone, and lower-case "usd" is not taken for the
  // currency. When a list repeats the coins, the last one counts: 20 and then 30 gives 30. A reply
  // with a wrongly shaped part is unreadable as a whole: with "rewards" being 7, the valid balance
  // of 5 beside it is not booked.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.data);
    LoginUserInfo::SetAccount(eCurrency::GOLD, 10);
    LoginUserInfo::SetAccount(eCurrency::USD, 1);
    // Cleared after the account is set, so that nothing caused by the setting itself is counted.
    announcements = 0;
    code.reset();
    Answer(expected.doubling ? "/game/scratch/doubled" : "/game/event/end", expected.data);
    if (expected.doubling) {
      ServerNet::Inst().DoubleReward("scratch", Noted());
    } else {
      ServerNet::Inst().EndGame("scratch", Noted());
    }
    AwaitReplies();

    EXPECT_EQ(code, expected.code);
    EXPECT_EQ(announcements, expected.announcements);
    EXPECT_EQ(LoginUserInfo::Coins(), expected.coins);
    EXPECT_EQ(LoginUserInfo::Cash(), expected.cash);
  }
}

TEST_F(ServerNetTest, APaymentsLongListsAreReadAndCutWhereTheFrameDoesNotWait) {
  const auto main = std::this_thread::get_id();
  // Atomic because the log callback can run on other threads while this one waits.
  std::atomic<int> cutInTheFrame = 0, cutElsewhere = 0;
  Log::Inst().OnMessageThreaded([&](const std::string& message, const std::string&, LogType) {
    if (message.find("of which only the first") == std::string::npos) return;
    ++(std::this_thread::get_id() == main ? cutInTheFrame : cutElsewhere);
  });
  // Builds a JSON array of 1000 copies of an entry, five times the 200 that are kept.
  const auto list = [](const char* entry) {
    std::string items = entry;
    for (int i = 1; i < 1000; ++i) items += std::string(",") + entry;
    return "[" + items + "]";
  };
  const std::string award = list(R"({"currency":"GOLD","total":"300"})");
  // The quotes are escaped because this object travels as text inside a JSON string and is parsed
  // a second time.
  const std::string rules = R"({\"rules\":)" + list("1") + "}";

  Answer("/game/event/end", fmt::format(R"({{"adv":{{"rewards":{0},"balances":{0},"extensions":{{"pieces":{0}}},
                                            "extensions_json":{{"action":"{1}"}}}}}})",
                                        award, rules));
  Adv settled;
  ServerNet::Inst().EndGame("scratch", [&](const ExcitationRewardRes& res) { settled = res.data.adv; });
  AwaitReplies();
  Answer("/game/scratch/doubled", fmt::format(R"({{"rewards":{0},"balances":{0}}})", award));
  DoubledAwardInfo doubled;
  ServerNet::Inst().DoubleReward("scratch", [&](const DoubledRes& res) { doubled = res.data; });
  AwaitReplies();

  EXPECT_EQ(settled.rewards.size(), 200);
  EXPECT_EQ(settled.balances.size(), 200);
  EXPECT_EQ(settled.extensions["pieces"].Items().size(), 200);
  EXPECT_EQ(JsonValue::Parse(settled.extensions_json.action).value_or(JsonValue())["rules"].Items().size(), 200);
  EXPECT_EQ(doubled.rewards.size(), 200);
  EXPECT_EQ(LoginUserInfo::Coins(), 300);
  // The first reply has four long lists, rewards, balances, pieces and the rules inside the text,
  // and the second has two. Each is cut once, away from the main thread.
  EXPECT_EQ(cutElsewhere, 6);
  EXPECT_EQ(cutInTheFrame, 0);
}

TEST_F(ServerNetTest, ACodeCannotLeaveItsSegmentOfThePath) {
  Server().ClearJournal();
  // Put into the path as it stands, the question mark would push the rest of the path into the
  // query and the dots would climb out of the segment. The number sign in the next code would cut
  // off what follows it.
  ServerNet::Inst().DoubleReward("../event/end?x=", {});
  AwaitReplies();
  ServerNet::Inst().StatInviteTask("../../user/login#");
  AwaitReplies();
  ServerNet::Inst().SendGetRecruitDetail("..", {});
  AwaitReplies();

  using testing::StartsWith;
  std::vector<std::string> paths;
  for (const auto& exchange : Server().Journal()) {
    // The balances that a doubling is judged against.
    if (exchange.path != ServerNet::withdrawrecord) paths.push_back(exchange.path);
  }
  // The requests keep their prefix or ending, and the unchanged 10 coins show that no round was
  // booked by accident.
  EXPECT_THAT(paths,
              ElementsAre(testing::EndsWith("/doubled"), StartsWith("/game/end/"), StartsWith("/game/recruit/")));
  EXPECT_EQ(Server().Books().coins, 10);
}

TEST_F(ServerNetTest, TheActivitiesListsFitTheirRecords) {
  LaunchDemo(*Resources::ReadText("Sandbox/partners.json"));
  std::string game, link;
  int invitesNeeded = 0;
  ServerNet::Inst().SendGetRecruitInfo([&](const RecruitDataRes& res) { game = res.data.at(0).game; });
  ServerNet::Inst().FetchInviteList([&](bool, const InvitationData& data) { invitesNeeded = data.targets; });
  ServerNet::Inst().SendGetRaffleRecord(Noted());
  // The detail request needs the game taken from the first list, so these replies must be in
  // before it is sent.
  AwaitReplies();
  ServerNet::Inst().SendGetRecruitDetail(game, [&](const RecruitDetailRes& res) { link = res.data.redirect_url; });
  AwaitReplies();

  EXPECT_NE(link, "");
  EXPECT_GT(invitesNeeded, 0);
  EXPECT_EQ(code, 0);
}

TEST(ServerRulesTest, BoxCountersAreFoundByWholeKeysInAnyOrder) {
  // "envelope" is also part of "dailyEnvelope" and "xenvelope", so a plain text search would pick
  // up the wrong number. A count that is no number reads as 0, an inner "game" replaces the outer
  // key, and text that holds no object gives empty values.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"daverevi":{"dailyEnvelopeMax":10,"dailyEnvelope":"1","envelope":3}})", "daverevi 3 1 10"},
      {R"({"a":{"xenvelope":9,"envelope":"many","game":"b","dailyEnvelope":2}})", "b 0 2 0"},
      {"", " 0 0 0"},
      {"[1]", " 0 0 0"},
  };
  for (const auto& [text, expected] : cases) {
    const auto [game, envelope, daily, dailyMax] = ServerNet::StringToObject(text);
    EXPECT_EQ(fmt::format("{} {} {} {}", game, envelope, daily, dailyMax), expected);
  }
}

TEST(ServerRulesTest, OptionsOfOneAmountAreMergedInTheServersOrder) {
  // Amount 10 comes first because it appears first, ahead of 5. Its three options become one entry
  // that keeps the cost 7 of the first and lists "Paypal" twice.
  const auto merged = ServerNet::SortPayment({{"Paypal", 10, 7}, {"Paypal", 5}, {"CashApp", 10, 8}, {"Paypal", 10}});
  ASSERT_EQ(merged.size(), 2);
  EXPECT_EQ(merged[0].cost, 7);
  EXPECT_THAT(merged[0].paymentTypes, ElementsAre("Paypal", "CashApp", "Paypal"));
  EXPECT_THAT(merged[1].paymentTypes, ElementsAre("Paypal"));
}

TEST(ServerRulesTest, AHistoryReadEntryByEntryKeepsItsNewestRecordsWhateverItsOrder) {
  constexpr int kRecords = 6000;
  std::vector<int> order(kRecords);
  std::iota(order.begin(), order.end(), 1);
  // The fixed seed gives the same shuffle on every run of a build, so a failure can be repeated.
  std::ranges::shuffle(order, std::mt19937(7));
  NewestRecords newest;
  // A record without a date counts as the oldest. Taken first, it must still be pushed out by the
  // dated ones.
  newest.Take({.id = "undated"});
  for (const int day : order)
    newest.Take({.id = std::to_string(day), .tixianshijian = std::to_string(1'700'000'000 + day)});
  auto rest = JsonValue::Parse(R"({"total": 3, "list": []})");
  const WithdrawRecordResponse history = std::move(newest).History({{0, "ok"}, *rest});
  ASSERT_TRUE(history.Succeeded());
  ASSERT_EQ(history.data.list.size(), NewestRecords::kKept);
  EXPECT_EQ(history.data.list.front().id, "6000");
  // The kept records run from 6000 downwards without a gap, so the last one is 6000 less the
  // number kept, plus 1.
  EXPECT_EQ(history.data.list.back().id, std::to_string(kRecords - NewestRecords::kKept + 1));
  // The total comes from the rest of the reply, not from the number of records taken.
  EXPECT_FLOAT_EQ(history.data.total, 3);

  // A refusal stays one, and a rest that is no history cannot be read.
  EXPECT_EQ(NewestRecords().History({{7, "refused"}, {}}).code, 7);
  EXPECT_EQ(NewestRecords().History({{0, "ok"}, *JsonValue::Parse(R"({"total": "lots"})")}).code,
            MsgAckRoot::kUnreadable);
}

}  // namespace
}  // namespace test
