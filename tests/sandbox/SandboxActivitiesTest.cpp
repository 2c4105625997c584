/*
 * Runs the sandbox's side activities through its requests: collecting pieces, the raffle, the paid
 * spin, invitations and partner offers. A scenario fixes prizes and balances, and the tests move
 * `now` by hand to cross dates, cooldowns and draws. Replies carry codes and display texts, while
 * Books shows what was really booked. Activities share the player's cash, so a ticket or a spin
 * can fail for lack of it.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxActivities = SandboxTest;

TEST_F(SandboxActivities, PiecesKeepToTheirDatesLimitsAndCoolDowns) {
  // The clock starts on 2026-03-02, so a start after one day and a length of two give 03-03 to
  // 03-04. The weights make the surprise all but certain to be drawn.
  Start(R"({"rounds": {"pieces": {"startsAfterDays": 1, "days": 2, "bubbles": {"perDay": 2},
      "spins": {"prizes": [{"coins": 9, "weight": 1}, {"surprise": true, "weight": 1000000}]}}}})");
  const Json headphones = {{"pieceId", "1"}};
  Json waiting = Begin("pieces")["extensions"]["pieces"];
  EXPECT_EQ(waiting["status"], 0);
  EXPECT_EQ(waiting["begin"], "2026-03-03");
  EXPECT_EQ(waiting["finish"], "2026-03-04");
  EXPECT_EQ(CodeOf(TryEnd("pieces", headphones)), Code::NotOffered);

  now += kSecondsPerDay;
  EXPECT_EQ(CodeOf(TryEnd("pieces", {{"pieceId", "99"}})), Code::NotOffered);
  Json won = End("pieces", headphones)["extensions"]["pieces"];
  EXPECT_EQ(won["reward"], won["daverevis"]["pieces"][0]);
  EXPECT_EQ(won["pieces"][0]["taked"], 1);
  EXPECT_EQ(won["daverevis"]["level"], 1);
  // One of the day's two bubbles is still left, so this refusal comes from the cooldown.
  EXPECT_EQ(CodeOf(TryEnd("pieces", headphones)), Code::LimitReached);

  Json spun = End("pieces", {{"pieceId", ""}});
  // The surprise is second in the list and keeps the id 2, yet is reported as GOLD and pays the 9
  // coins of the other prize.
  EXPECT_EQ(spun["extensions"]["pieces"]["reward"].dump(), R"({"id":"2","type":"GOLD","title":"","icon":""})");
  EXPECT_EQ(spun["rewards"][0]["total"], "9");

  now += 30;
  End("pieces", headphones);
  now += 30;
  // The cooldown of 30 seconds has passed again, so now the limit of two a day refuses.
  EXPECT_EQ(CodeOf(TryEnd("pieces", headphones)), Code::LimitReached);
  now += 2 * kSecondsPerDay;
  EXPECT_EQ(Begin("pieces")["extensions"]["pieces"]["status"], 2);
}

TEST_F(SandboxActivities, ATicketIsPaidOnceAndListedAfterItsDraw) {
  Start(R"({"player": {"cents": 12}})");
  // Moves from 12:00 to 12:10, which leaves 3000 seconds until the draw at 13:00.
  now += 600;
  Json bet = End("raffle", {{"raffleId", "1"}});
  Json draw = bet["extensions"]["raffle"]["raffles"][0];
  // The ticket costs 5 of the 12 cents. The 7 that remain are too few for raffle 2, and the
  // refused bets below take nothing from them.
  EXPECT_EQ(bet["balances"][0]["total"], "0.07");
  EXPECT_EQ(draw["ttl"], 3000);
  EXPECT_NE(draw["no"], "");
  EXPECT_EQ(CodeOf(TryEnd("raffle", {{"raffleId", "1"}})), Code::AlreadyDone);
  EXPECT_EQ(CodeOf(TryEnd("raffle", {{"raffleId", "2"}})), Code::BalanceTooLow);
  EXPECT_EQ(CodeOf(TryEnd("raffle", {{"raffleId", "9"}})), Code::NotOffered);

  now += 2999;
  EXPECT_EQ(Data(Get("/game/raffle")), Json::array());
  now += 1;
  Json past = Data(Get("/game/raffle"));
  ASSERT_EQ(past.size(), 1u);
  EXPECT_EQ(past[0]["no"], draw["no"]);
  EXPECT_EQ(past[0]["round"], "03-02 13:00");
  // The next draw is open and has no ticket yet, so its number is empty.
  EXPECT_EQ(Begin("raffle")["extensions"]["raffle"]["raffles"][0]["no"], "");
  EXPECT_EQ(server->Books().cents, 7);
}

TEST_F(SandboxActivities, ThePaidSpinChargesFirstAndSpeaksOfWholeAmounts) {
  Start(R"({"player": {"cents": 15}, "rounds": {"spin": {"prizes": [{"coins": 300}]}}})");
  Json spun = End("spin");
  EXPECT_EQ(spun["extensions"]["spin"]["spin"], spun["extensions"]["spin"]["spins"][0]);
  // The spin takes 10 of the 15 cents. The 5 left cannot pay for another, which is refused further
  // down.
  EXPECT_EQ(spun["balances"][0]["total"], "0.05");
  EXPECT_EQ(spun["doubled"], 2);
  EXPECT_EQ(CodeOf(TryEnd("spin")), Code::BalanceTooLow);
  EXPECT_EQ(Begin("spin")["level"], 1);
  // The reply names the whole doubled prize, 600, and the books end at 600, not at 300 + 600. A
  // doubled box in the round tests is paid on top instead.
  EXPECT_EQ(Data(TryDouble("spin"))["rewards"][0]["total"], "600");
  EXPECT_EQ(server->Books().coins, 600);
}

TEST_F(SandboxActivities, FriendsWhoFinishTheirTasksEarnOneCashOutEach) {
  // A null entry drops Sam from the default friends.
  const Json code = {
      {"code", Start(R"({"invites": {"tasks": {"Levels": {"target": 2}}, "friends": {"Sam": null}}})")["yaoqinma"]}};
  // Still logged in as the inviter, whose own code is not accepted.
  EXPECT_EQ(CodeOf(Put("/game/invitation", code)), Code::NotOffered);

  LogIn("friend");
  EXPECT_EQ(CodeOf(Put("/game/invitation", code)), kOk);
  EXPECT_EQ(CodeOf(Put("/game/invitation", {{"code", "other"}})), Code::AlreadyDone);
  Put("/game/end/Levels");
  LogIn();
  EXPECT_EQ(Data(Post("/game/invitation", {{"game", ""}}))["invited"][1]["games"][0]["level"], 1);
  // The friend has finished one of the two levels, so no cash-out is earned yet. The second level
  // brings one, and a repeat is refused.
  EXPECT_EQ(CodeOf(WithdrawPrize(3, 1)), Code::ConditionsNotMet);

  LogIn("friend");
  Put("/game/end/Levels");
  LogIn();
  EXPECT_EQ(Data(Post("/game/invitation", {{"game", ""}}))["completed"], 2);
  EXPECT_EQ(CodeOf(WithdrawPrize(3, 1)), kOk);
  EXPECT_EQ(CodeOf(WithdrawPrize(3, 1)), Code::ConditionsNotMet);
}

TEST_F(SandboxActivities, AJoinedPartnerIsNoLongerListed) {
  Start(R"({"partners": {"a/b": {"icons": ["x", "y"], "link": "https://example.com", "cents": 150}}})");
  Json listed = Data(Get("/game/recruit"))[0];
  EXPECT_EQ(listed["icon"], "x,y");
  EXPECT_EQ(listed["condition"]["cash_balance"], "1.50");
  // The slash in the id has to be escaped in the path and must still match the partner a/b. The
  // POST below carries the id in its body, where it stays plain.
  EXPECT_EQ(Data(Get("/game/recruit/a%2Fb"))["redirect_url"], "https://example.com");
  EXPECT_EQ(CodeOf(Get("/game/recruit/c")), Code::NotOffered);
  EXPECT_EQ(CodeOf(Post("/game/recruit", {{"game", "a/b"}, {"type", "1"}})), kOk);
  EXPECT_EQ(Data(Get("/game/recruit")), Json::array());
}

}  // namespace
}  // namespace sandbox
