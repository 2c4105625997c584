/*
 * Covers all ways in which money leaves the sandbox: spending, withdrawals from a balance,
 * conditions on them, and one-time prizes such as the three-day gift and gift cards. The fixture's
 * helpers post a valid request with chosen changes and read back history and offers. Tests compare
 * the reply codes with the server's books, so that a refusal is also shown to have booked nothing.
 * Starting again without a scenario reopens the same player, which tells stored state from state
 * in memory.
 */
#include <filesystem>
#include <fstream>

#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;

// Withdraw returns the whole reply so that tests can read its code, whereas History and Options
// return just the data.
class SandboxMoney : public SandboxTest {
 protected:
  /// Fifty cents from the cash balance, but for `changes`.
  Json Withdraw(const Json& changes = Json::object()) {
    Json request = {{"zichanleixing", 8}, {"total", 0.5}, {"zhifufangshi", "Paypal"}, {"shoukuanzhanghao", kAccount}};
    // Replaces the named fields and keeps the others. A null is sent as null; it does not remove
    // the field.
    request.update(changes);
    return Post("/zhanghu/qiafan", request);
  }

  // Asset 8 is cash and 0 is coins. Kind 0 lists ordinary withdrawals, other kinds the one-time
  // prizes.
  Json History(int asset, int kind) {
    return Data(
        Get("/zhanghu/qiafan", "zichanleixing=" + std::to_string(asset) + "&tixianleixing=" + std::to_string(kind)));
  }

  Json Options() { return Data(Get("/zhanghu/qiaduoshaofan")); }
};

TEST_F(SandboxMoney, SpendingIsExactToTheCentAndNeverCredits) {
  Start(R"({"player": {"coins": 100, "cents": 58}})");
  // Takes the total as Json, so that a float, an integer or a string goes out in just that form.
  const auto spend = [&](const char* currency, const Json& total) {
    return Post("/zhanghu/jiaoyi", {{"currency", currency}, {"total", total}, {"extra", 0}});
  };
  // Spending needs a negative total, so 1 is refused as a credit. Half a cent, half a coin, a
  // number beyond the integers, a string and another currency are malformed; one cent or one coin
  // too many is merely too expensive.
  const std::tuple<const char*, Json, Code> refused[] = {
      {"USD", -0.59, Code::BalanceTooLow}, {"GOLD", -101, Code::BalanceTooLow}, {"USD", 1, Code::BadRequest},
      {"USD", -0.005, Code::BadRequest},   {"GOLD", -1.5, Code::BadRequest},    {"GOLD", -1e300, Code::BadRequest},
      {"GOLD", "-1", Code::BadRequest},    {"CNY", -1, Code::BadRequest}};
  for (const auto& [currency, total, code] : refused) EXPECT_EQ(CodeOf(spend(currency, total)), code) << total;

  // As a float, -0.29 is slightly off, and 0.29 * 100 in doubles falls just short of 29. Rounding
  // to the nearest cent gives 29 both times, so 58 goes to 29 and then to 0. It also shows that
  // the refusals above took nothing.
  EXPECT_EQ(Data(spend("USD", -0.29f)).dump(), R"({"currency":"USD","total":"0.29","zichanleixing":"8"})");
  EXPECT_EQ(Data(spend("USD", -0.29))["total"], "0.00");
  // -100.0 is written as a fraction but is a whole number of coins, so it is accepted.
  EXPECT_EQ(Data(spend("GOLD", -100.0))["total"], "0");
}

TEST_F(SandboxMoney, ARefusedWithdrawalLeavesNoTrace) {
  // Half a dollar costs 5000 coins, so 4999 is one short. The 300 cents would cover the two-dollar
  // offer, which leaves its conditions as the reason for refusal.
  Start(R"({"player": {"coins": 4999, "cents": 300}})");
  const std::pair<const char*, Code> cases[] = {
      {R"({"total": 0.51})", Code::NotOffered},
      {R"({"total": 0.501})", Code::BadRequest},
      {R"({"total": -0.5})", Code::BadRequest},
      {R"({"total": null})", Code::BadRequest},
      {R"({"total": 2})", Code::ConditionsNotMet},
      {R"({"zichanleixing": 0})", Code::BalanceTooLow},
      {R"({"zichanleixing": 2})", Code::BadRequest},
      {R"({"zhifufangshi": "Cheque"})", Code::NotOffered},
      {R"({"shoukuanzhanghao": "$tag"})", Code::BadRequest},
      {R"({"zhifufangshi": "CashApp", "shoukuanzhanghao": " "})", Code::BadRequest}};
  for (const auto& [changes, code] : cases) EXPECT_EQ(CodeOf(Withdraw(Json::parse(changes))), code) << changes;

  const Statement books = server->Books();
  EXPECT_EQ(books.coins, 4999);
  EXPECT_EQ(books.cents, 300);
  EXPECT_TRUE(books.withdrawals.empty());
}

TEST_F(SandboxMoney, AWithdrawalIsDebitedListedAndRememberedWithoutItsAccount) {
  Start(R"({"player": {"coins": 10001, "cents": 120}})");
  EXPECT_EQ(Options()["CASH"][0]["total"], 0.5);
  EXPECT_EQ(CodeOf(Withdraw()), kOk);
  // The 0.50 offer is taken once per asset: 120 - 50 leaves 70 cents and 10001 - 5000 leaves 5001
  // coins.
  EXPECT_EQ(CodeOf(Withdraw({{"zichanleixing", 0}, {"zhifufangshi", "CashApp"}, {"shoukuanzhanghao", "$tag"}})), kOk);

  // Restarts on the same data, so the checks below rely on what was written to disk.
  Start();
  // Another payment method does not make the used offer available again, and the list of offers
  // now begins with 2 dollars.
  EXPECT_EQ(CodeOf(Withdraw({{"zhifufangshi", "CashApp"}})), Code::AlreadyDone);
  EXPECT_EQ(Options()["CASH"][0]["total"], 2);
  EXPECT_EQ(server->Books().cents, 70);
  EXPECT_EQ(server->Books().coins, 5001);
  EXPECT_EQ(History(8, 0)["list"].dump(), R"([{"id":"1","zichanleixing":8,"zhifufangshi":"Paypal","total":0.5,)"
                                          R"("status":1,"tixianshijian":"1772452800"}])");
  EXPECT_EQ(History(0, 0)["list"][0]["zhifufangshi"], "CashApp");
  EXPECT_EQ(History(8, 2)["list"], Json::array());
  LogIn("someone else");
  EXPECT_EQ(History(8, 0)["list"], Json::array());

  // Searches the raw bytes of each stored file: neither the payment account nor the session token
  // may be there in plain text.
  for (const auto& entry : std::filesystem::directory_iterator(options.dataDir)) {
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path()).rdbuf();
    EXPECT_THAT(bytes.str(), testing::AllOf(Not(HasSubstr(kAccount)), Not(HasSubstr(token)))) << entry.path();
  }
}

TEST_F(SandboxMoney, ConditionsFollowWhatThePlayerDoes) {
  Start(R"({"player": {"cents": 50},
            "withdraw": {"cash": {"first": {"conditions": {"levels": 1, "activeDays": 2, "videos": 1}}}}})");
  const auto reportAd = [&](int video, int type) {
    Data(Post("/game/statistics", {{"game", "slot"}, {"statistics", {{"video", video}, {"type", type}}}}));
  };
  Put("/game/end/Levels");
  // A second level does not push the status past its target of 1.
  Put("/game/end/Levels");
  // Neither of these two reports counts: one has no video, the other has type 0. The videos
  // condition therefore stays at 0.
  reportAd(0, 1);
  reportAd(1, 0);
  EXPECT_EQ(Options()["CASH"][0]["extensions"].dump(),
            R"({"match":false,"conditions":[{"target":1,"status":1,"msg":"Finish levels"},)"
            R"({"target":2,"status":1,"msg":"Play on different days"},{"target":1,"status":0,"msg":"Watch videos"}]})");

  reportAd(1, 1);
  // Levels and videos are now met, but this is still the first active day. The login a day later
  // supplies the second.
  EXPECT_EQ(CodeOf(Withdraw()), Code::ConditionsNotMet);
  now += kSecondsPerDay;
  LogIn();
  EXPECT_EQ(Options()["CASH"][0]["extensions"]["match"], true);
  EXPECT_EQ(CodeOf(Withdraw()), kOk);
}

TEST_F(SandboxMoney, OneTimePrizesAreTakenOnceAndTouchNoBalance) {
  Start(R"({"player": {"cents": 500}})");
  EXPECT_EQ(CodeOf(WithdrawPrize(2, 100)), Code::NotOffered);
  for (const int kind : {0, 1, 6, -1}) EXPECT_EQ(CodeOf(WithdrawPrize(kind, 1)), Code::NotOffered) << kind;
  // This first offer starts the gift's 72 hours; without it the claims below would come too soon.
  Begin("grading__3DayCountdown");
  now += 72 * kSecondsPerHour;

  for (const auto& [kind, total] : {std::pair{2, 1.0f}, {5, 0.3f}}) {
    EXPECT_EQ(CodeOf(WithdrawPrize(kind, total)), kOk);
    // Restarted between the claim and its repeat, so the refusal has to come from the stored
    // books.
    Start();
    EXPECT_EQ(CodeOf(WithdrawPrize(kind, total, "CashApp")), Code::AlreadyDone);
    // Read back as float, because 0.3f and the double 0.3 are not equal.
    EXPECT_EQ(History(8, kind)["total"].get<float>(), total);
  }
  // Withdrawing the gift and settling it with End exclude each other. This is one order; the
  // player further down tries the other.
  EXPECT_EQ(CodeOf(TryEnd("grading__3DayCountdown", {{"level", 1}})), Code::AlreadyDone);
  EXPECT_EQ(server->Books().cents, 500);

  LogIn("a player who settles instead");
  Begin("grading__3DayCountdown");
  now += 72 * kSecondsPerHour;
  EXPECT_EQ(End("grading__3DayCountdown", {{"level", 1}})["extensions"]["grading__3DayCountdown"][0]["taked"], 1);
  EXPECT_EQ(CodeOf(WithdrawPrize(2, 1)), Code::AlreadyDone);
}

// Whatever the device's clock says: the sandbox starts the gift's hours when it first offers it, and its tasks can have
// paid once on each of its own days since then.
TEST_F(SandboxMoney, TheThreeDayGiftPaysByTheSandboxsClockAndDays) {
  // The start of 2026-03-02 in UTC, 20514 days of 86400 seconds.
  const std::int64_t midnight = 1'772'409'600;
  // Null removes the other tasks, so that Login's 30 cents a day are the one source of money.
  Start(R"({"threeDayTasks": {"Login": {"cents": 30}, "Bubble": null, "Float": null, "Slots": null, "Scratch": null,
                              "Wheel": null, "Share": null}})");
  // Both ways to claim the gift have to obey the same clock.
  const auto claim = [&](bool withdraw) {
    return withdraw ? WithdrawPrize(2, 1) : TryEnd("grading__3DayCountdown", {{"level", 1}});
  };
  for (const bool withdraw : {false, true}) {
    for (const bool offered : {false, true}) {
      SCOPED_TRACE(testing::Message() << "withdraw " << withdraw << ", offered " << offered);
      // One second after midnight, 72 hours reach into a fourth calendar day: 4 * 30 = 120 cents,
      // enough for the dollar.
      now = midnight + 1;
      // A device name per combination gives a new player, with a clock and books that start empty.
      LogIn("device " + std::to_string(withdraw) + std::to_string(offered));
      if (offered) Begin("grading__3DayCountdown");
      now += 72 * kSecondsPerHour - 1;
      const Json early = claim(withdraw);
      EXPECT_EQ(CodeOf(early), Code::TooSoon);
      EXPECT_EQ(early["msg"], "The three-day gift has not ended yet.");
      EXPECT_EQ(server->Books().cents, 0);
      EXPECT_TRUE(server->Books().withdrawals.empty());
      now += 1;
      // Where the gift was not offered its hours have not begun, so even a claim after 72 hours is
      // too soon.
      EXPECT_EQ(CodeOf(claim(withdraw)), offered ? kOk : Code::TooSoon);
    }
  }

  // Offered at midnight, the gift has three days, and thirty cents a day make no dollar.
  now = midnight;
  LogIn("a player of three days");
  Begin("grading__3DayCountdown");
  now += 72 * kSecondsPerHour;
  EXPECT_EQ(CodeOf(WithdrawPrize(2, 1)), Code::ConditionsNotMet);
  EXPECT_TRUE(server->Books().withdrawals.empty());
  // Settling does not need a full dollar, so the 90 cents that are too few for the withdrawal do
  // not stand in its way.
  EXPECT_EQ(CodeOf(TryEnd("grading__3DayCountdown", {{"level", 1}})), kOk);
}

TEST_F(SandboxMoney, AGiftCardMustBeWonToBeClaimed) {
  // The 10 cents pay for exactly one spin, and the single prize makes its result certain.
  Start(R"({"player": {"cents": 10}, "rounds": {"spin": {"prizes": [{"giftCard": true}]}}})");
  EXPECT_EQ(CodeOf(WithdrawPrize(4, 1, "giftcard-amazon")), Code::ConditionsNotMet);
  Json spun = End("spin");
  EXPECT_EQ(spun["extensions"]["spin"]["spin"]["type"], "AMAZON_GIFTCARD");
  EXPECT_EQ(spun["extensions"]["spin"]["spin"]["amount"], 1);
  EXPECT_EQ(spun["doubled"], 0);

  // Amount and method must both fit the card that was won. These two refusals do not use it up,
  // since the right claim still succeeds; after that the card is gone.
  EXPECT_EQ(CodeOf(WithdrawPrize(4, 50, "giftcard-amazon")), Code::NotOffered);
  EXPECT_EQ(CodeOf(WithdrawPrize(4, 1, "Paypal")), Code::NotOffered);
  EXPECT_EQ(CodeOf(WithdrawPrize(4, 1, "giftcard-amazon")), kOk);
  EXPECT_EQ(CodeOf(WithdrawPrize(4, 1, "giftcard-amazon")), Code::ConditionsNotMet);
}

}  // namespace
}  // namespace sandbox
