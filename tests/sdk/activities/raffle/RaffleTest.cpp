#include "tests/sdk/cashout/withdraw/WithdrawTest.h"

namespace test {
namespace {

using testing::ElementsAre;

class RaffleTest : public WithdrawTest {
 protected:
  /// The first prize always wins the spin.
  void OpenWith(int cents, std::string_view prize = R"("coins": 300)", int doubled = 0) {
    LaunchDemo(Player(0, cents,
                      fmt::format(R"("rounds": {{"spin": {{"doubled": {}, "prizes": [
        {{{}, "weight": 1}}, {{"coins": 5, "weight": 0}}, {{"coins": 6, "weight": 0}}]}}}})",
                                  doubled, prize)));
    QBSDK::Raffle::Show(host);
    Wait(.5);
  }
  void Spin() {
    Tap("spinbtn");
    ASSERT_TRUE(WaitUntil([&] { return Sees("SettleWidget"); }));
    Wait(.6);
  }
};

TEST_F(RaffleTest, ABetIsPaidOnceAndItsDrawEndsInTheRecords) {
  OpenWith(100);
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
  EXPECT_EQ(Sent(ServerNet::begingame, "raffle").size(), 1u);
  EXPECT_FALSE(Sees("showbet"));

  Press("record_btn");
  EXPECT_EQ(TextOf("RecordWidget/mMyNumber"), ticket);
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
  Tap("spinbtn");
  EXPECT_EQ(TextOf("MyCash/num"), "$ 0.00");
  AwaitReplies();
  EXPECT_EQ(TextOf("MyCash/num"), "$ 0.10");

  SetReplyHook({});
  Spin();
  EXPECT_EQ(Get("roll/select").Scale(), Vec2(1));
  EXPECT_EQ(TextOf("mBtnTxt"), "Claim x2");
  Tap("mClaimBtn");
  Wait(kAdSeconds);
  Press("mClaimBtn");
  EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x600");
  Press("mClaimBtn");
  EXPECT_EQ(Server().Books().coins, 600);

  Wait(kAdSeconds);
  Tap("spinbtn");
  EXPECT_EQ(Toast(), "Not enough money to play");
}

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
  Refuse(ServerNet::begingame, "spin");
  Press("m_Raffle");
  EXPECT_FALSE(Sees("QBRaffleView") || Sees("GameLoadingUI") || ReadBoard().paused);

  SetReplyHook({});
  Press("m_Raffle");
  EXPECT_TRUE(ReadBoard().paused);
  Press("back_btn");
  EXPECT_FALSE(ReadBoard().paused);
}

}  // namespace
}  // namespace test
