/*
 * Follows the seven-day sign-in through its window, its entrance in the demo and its button in the
 * puzzle, day by day. The days are passed by relaunching a day later or by a day in the
 * background. A claim takes two steps, the button of the window and then the claim of the award
 * shown, and the count of signed days is compared with the server's books. Further tests refuse,
 * hold or rewrite replies to see that no day is lost, claimed twice or shown with a nonsensical
 * figure.
 */
#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/ServerNet.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;
constexpr const char* kEnd = "/game/event/end";
constexpr const char* kWindow = "GameSignInView";
/// Nothing else is offered, and the awards are 1 to 7 coins.
constexpr const char* kScenario = R"({"player": {"rewardUser": false}, "entrances": {"SignIn": true},
    "rounds": {"checkin": {"doubled": 0, "prizes": [{"coins": 1}, {"coins": 2}, {"coins": 3}, {"coins": 4},
                                                    {"coins": 5}, {"coins": 6}, {"coins": 7}]}}})";

class SignInTest : public SdkTest {
 protected:
  void Press(std::string_view target) {
    Tap(target);
    Wait(.6);
  }
  void Open() {
    QBSDK::SignIn::Show(host);
    Wait(.6);
  }
  /// Leaves the app at the start of the day that follows.
  void SignInFor(int days) {
    LaunchDemo(kScenario);
    for (int day = 1; day <= days; ++day) {
      ASSERT_TRUE(Sees("QBSignInView/mPoint")) << day;
      Press("QBSignInView/mBtn");
      EXPECT_TRUE(Sees(fmt::format("day{}/light", day)));
      // A second light would mean that more than the one day is on offer.
      EXPECT_FALSE(Sees("days/light[1]"));
      Press("btnGet");
      Press("btn_claim");
      EXPECT_FALSE(Sees("btnGet") || Sees("days/light") || Sees("QBSignInView/mPoint")) << day;
      EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), day);
      LaunchDemo(kScenario, kDay);
    }
  }
};

TEST_F(SignInTest, SevenDaysEndInABoxAndThenTheButtonIsGoneForGood) {
  SignInFor(6);
  Open();
  TakeEvents();
  Press("btnGet");
  // The last day's award comes in a box, whose claim button can take longer to become usable than
  // the fixed wait after a press.
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_claim"); }));
  Press("btn_claim");
  // The whole week added up: 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28.
  EXPECT_EQ(LoginUserInfo::Coins(), 28);
  EXPECT_THAT(TakeEventNames("Checkin_"), ElementsAre("Checkin_checkinUser", "Checkin_7day_request",
                                                      "Checkin_7day_request", "Checkin_7day_request_suc"));
  Press("btnClose");
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnOpen", "OnSettleCompleted", "OnDestroy(UserClose)"));
  EXPECT_FALSE(AdAdapter::bannerPlaying());
  EXPECT_FALSE(Sees("QBSignInView"));

  Open();
  EXPECT_FALSE(Sees("btnGet"));
  EXPECT_TRUE(Sees("allDone"));
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 7);

  // With the week complete the entrance is not shown the next day, and the round is not even asked
  // for.
  LaunchDemo(kScenario, kDay);
  EXPECT_FALSE(Sees("QBSignInView"));
  EXPECT_TRUE(Sent("/game/event/begin", "checkin").empty());
}

TEST_F(SignInTest, TheEntranceOffersEachNewDayWithoutARestart) {
  LaunchDemo(kScenario);
  for (int day = 1; day <= 3; ++day) {
    ASSERT_TRUE(Sees("QBSignInView/mPoint")) << day;
    Press("QBSignInView/mBtn");
    EXPECT_TRUE(Sees(fmt::format("day{}/light", day)));
    Press("btnGet");
    Press("btn_claim");
    Press("btnClose");
    EXPECT_FALSE(Sees("QBSignInView/mPoint"));
    // A day passes with the app still running, so the entrance has to notice the new day on its
    // return and bring back the dot.
    Background(kDay);
    Wait(.6);
  }
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 3);
}

TEST_F(SignInTest, GivingUpOnTheLastBoxLeavesTheDayToBeClaimed) {
  SignInFor(6);
  Open();
  Refuse(kEnd);
  Press("btnGet");
  Press("BoxGameView/btn_close");
  // Closing the box must leave the sign-in window open behind it, or the day could not be tried
  // again below.
  EXPECT_THAT(host->calls, testing::Not(testing::Contains("OnDestroy(UserClose)")));
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 6);

  SetReplyHook({});
  Press("btnGet");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_claim"); }));
  // The count moves on from 6 only when the server accepts the claim.
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 7);
}

TEST_F(SignInTest, InThePuzzleTheDotStaysUntilTodayIsClaimedAndLevelTimeRunsAgain) {
  LaunchPuzzle(SaveAtLevel(1), kScenario);
  Press("m_7Days");
  EXPECT_TRUE(ReadBoard().paused);
  // Closed without a claim, so the dot has to stay. After the claim below the button itself
  // remains and only its dot goes.
  Press("btnClose");
  EXPECT_TRUE(Sees("m_7Days/m_RedDot"));

  Press("m_7Days");
  Press("btnGet");
  Press("btn_claim");
  // The award has been taken but the window is still up, and it is the window that holds the
  // level.
  EXPECT_TRUE(ReadBoard().paused);
  Press("btnClose");
  EXPECT_FALSE(ReadBoard().paused);
  EXPECT_TRUE(Sees("m_7Days"));
  EXPECT_FALSE(Sees("m_7Days/m_RedDot"));
}

TEST_F(SignInTest, ARefusedClaimCanBeTriedAgainAndAHeldOneIsSentOnceAndOutlivesTheWindow) {
  LaunchDemo(kScenario);
  Open();
  Refuse(kEnd);
  Press("btnGet");
  EXPECT_EQ(Toast(), "refused") << "the server's own words";
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 0);

  SetReplyHook({});
  Http::Inst().SetMode(NetMode::Hold);
  Tap("btnGet");
  Tap("btnGet");
  // Removes the window while its claim is unanswered. The answer still counts the day and puts up
  // the award, which no longer has a window beneath it.
  QBSDK::SignIn::Remove();
  EXPECT_FALSE(AdAdapter::bannerPlaying());
  Http::Inst().SetMode(NetMode::On);
  Wait(.6);
  // The refused claim and a single one for the two held taps.
  EXPECT_EQ(Sent(kEnd).size(), 2u);
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
  EXPECT_TRUE(CanTap("btn_claim"));
}

TEST_F(SignInTest, AClaimRefusedForADayTakenElsewhereSaysWhyBooksNothingAndShowsTheDayDone) {
  LaunchDemo(kScenario);
  Open();
  // The day is claimed elsewhere while the window is open.
  bool claimed = false;
  // Claims the day past the window, which therefore goes on offering it. The press that follows is
  // sure to meet the server's refusal.
  ServerNet::Inst().EndGame("checkin", [&](const ExcitationRewardRes& res) { claimed = res.Succeeded(); });
  Wait(.6);
  ASSERT_TRUE(claimed);
  ASSERT_TRUE(CanTap("btnGet"));
  Press("btnGet");
  EXPECT_EQ(Toast(), "You have signed in today already.");
  // One coin is the award of the first day, booked once. The player's own balance has to agree
  // with it.
  EXPECT_EQ(Server().Books().coins, 1);
  EXPECT_EQ(LoginUserInfo::Coins(), 1);
  EXPECT_FALSE(Sees("btnGet") || Sees("days/light")) << "the day that the books hold is not offered again";
  EXPECT_TRUE(Sees("comeBack"));
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
  EXPECT_EQ(Sent(kEnd).size(), 2u) << "the refusal alone, and the claim elsewhere";
}

TEST_F(SignInTest, ARoundWithoutADayOpensNothingAndAShortWeekHidesItsSpareCells) {
  // Set ahead of the launch because the entrance asks for the round at the start. Without a day
  // the entrance shows no dot, and opening the window fails.
  Answer("/game/event/begin", R"({"adv": {"extensions": {}}})", "checkin");
  LaunchDemo(kScenario);
  EXPECT_TRUE(Sees("QBSignInView"));
  EXPECT_FALSE(Sees("QBSignInView/mPoint"));
  Open();
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(NetError)"));
  EXPECT_FALSE(Sees(kWindow));

  Answer("/game/event/begin", R"({"adv": {"extensions": {"checkin": {"today": 2, "awards":
      [{"total": "12.34"}, {"total": "1234567.25"}, {"total": "lots"}, {"total": "-100"}]}}}})");
  Open();
  std::vector<std::string> amounts;
  for (const char* day : {"day1", "day2", "day3", "day4"}) amounts.push_back(TextOf(std::string(day) + "/cash"));
  // One decimal and grouped thousands: 12.34 becomes 12.3, and the exact half in 1234567.25 goes
  // up to .3. Text that is no number reads as zero, and a negative amount keeps its sign.
  EXPECT_THAT(amounts, ElementsAre("12.3", "1,234,567.3", "0.0", "-100.0"));
  EXPECT_FALSE(Sees("day5"));
  // The reply says that today is the second day and unclaimed, so one day is behind it.
  EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
}

TEST_F(SignInTest, FiguresThatNoFormatCanShowAreReadAsMissing) {
  // Every balance and award the server names is as large as a double may be.
  SetReplyHook([](const sandbox::Exchange& exchange) -> std::optional<std::string> {
    // A named function object, since the lambda calls itself for nested members. It lives no
    // longer than one call of the hook.
    const std::function<void(nlohmann::json&)> swell = [&](nlohmann::json& value) {
      for (auto& [key, member] : value.items()) {
        // The type is kept, a number for a number and text for text, so both ways of reading a
        // figure are tried.
        if (key == "total" && member.is_number()) member = 1e308;
        if (key == "total" && member.is_string()) member = "1e308";
        if (member.is_structured()) swell(member);
      }
    };
    // Parsing without exceptions marks a body that is not JSON as discarded, and such a reply then
    // passes unchanged.
    nlohmann::json reply = nlohmann::json::parse(exchange.reply, nullptr, false);
    if (reply.is_discarded()) return std::nullopt;
    swell(reply);
    return reply.dump();
  });
  LaunchDemo(kScenario);
  Open();
  ASSERT_TRUE(Sees(kWindow));
  for (int day = 0; day < 7; ++day) {
    const std::string award = TextOf(fmt::format("day{}/cash", day + 1));
    // Four characters hold a figure such as "0.0" or "12.3". The 309 digits of 1e308 would run far
    // past that.
    EXPECT_LE(award.size(), 4u) << award;
    EXPECT_EQ(award.find("inf"), award.npos) << award;
  }
  // A bound far below 1e308: the balance must not have taken over the server's figure.
  EXPECT_LT(LoginUserInfo::Coins(), 1e12);
  EXPECT_LT(LoginUserInfo::Cash(), 1e12);
}

}  // namespace
}  // namespace test
