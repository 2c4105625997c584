/*
 * Plays the three-day gift through to its end in a launched game whose time, network and server
 * the tests steer. Join starts it from the puzzle, Return lets time pass, SpinAtTheEnd turns the
 * wheel, and ExpectItIsOver checks that nothing comes back. The values of the finished tasks
 * choose the ending: a full dollar leads to a withdrawal, while 0.99 or 0.1 leads to a smaller
 * award. The last test needs no window and runs single tasks straight from their factory.
 */
#include <climits>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/mdg/MDGTask.h"
#include "tests/sdk/cashout/tasks/TasksTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr double kDay = 24 * 3600;
constexpr auto kEnd = "/game/event/end", kCode = "3DayCountdown", kEntry = "m_ThreeDayGift/open_btn";

class ThreeDayGiftTest : public TasksTest {
 protected:
  /// Joins from the puzzle, with these tasks.
  void Join(const std::string& tasks) {
    Configure("common_threedays", tasks);
    HXGame::GameJsonData save = SaveAtLevel(2);
    save.slots = 1;
    LaunchPuzzle(save, Only({"ThreeDayGift", "Slot"}));
    Reach("MDGStartTaskView/Clam");
    Wait(1);
  }
  /// Comes back after the three days, and spins the wheel.
  void SpinAtTheEnd() {
    // Counts three days from this call, not from the join, so a test that has already let days
    // pass is well beyond the gift's end here.
    Return(3 * kDay);
    Reach("SpinBtn");
    Tap("SpinBtn");
    Wait(6);
    // A fatal assertion leaves just this helper; the calling test still goes on to its next line.
    ASSERT_TRUE(Sees("MDGWithdrawTipsView") && !Sees("MDGPrizeWheelView"));
  }
  void ExpectItIsOver() {
    EXPECT_TRUE(IsPlayFree());
    EXPECT_FALSE(Sees(kEntry));
    Return(kDay);
    EXPECT_THAT(ActiveViews(), testing::Not(testing::Contains(StartsWith("MDG"))));
    EXPECT_TRUE(Sent("/game/event/begin", kCode).empty());
  }
  // The login alone finishes this one task, so the gift's sum is exactly the value. It is passed
  // as text to reach the JSON as written, and the doubled braces are fmt's way to print single
  // ones.
  static std::string LoginWorth(const char* value) {
    return fmt::format(R"([{{"id": "Login", "title": "Log in", "target": 1, "value": {}}}])", value);
  }
};

// A day's two tasks bring 0.09 + 0.41 = 0.50, so both days are needed for the dollar.
TEST_F(ThreeDayGiftTest, ACoreUserEarnsADollarOverTwoDaysAndWithdraws) {
  // In floats these sum to just under 1.
  Join(R"([{"id": "Login", "title": "Log in", "target": 1, "value": 0.09, "displayValue": 600},
           {"id": "slot", "title": "Spin", "target": 1, "value": 0.41, "displayValue": 0.25}])");
  EXPECT_TRUE(IsPlayFree());
  // Of the 72 hours a few seconds are gone by now; the prefix accepts 71:59:50 to 71:59:59.
  EXPECT_THAT(TextOf("leavetime"), StartsWith("71:59:5"));
  Reach(kEntry);
  for (int day = 0; day < 2; ++day) {
    EXPECT_TRUE(ReadBoard().paused);
    EXPECT_THAT(Rows(), ElementsAre("Slots 0/1", "Login 1/1"));
    Reach("Content/Slots/Button");
    Reach("btnspin");
    // A spin may end in a prize dialog or just in the count, so the wait takes whichever comes
    // first.
    ASSERT_TRUE(WaitUntil([&] { return Sees("BoxSettleView") || MDGModel::TaskCount("Slots") == 1; }));
    Wait(1);
    if (Sees("BoxSettleView")) Settle();
    Reach("btnclose");
    EXPECT_TRUE(IsPlayFree());
    // The first pass moves on a day, which opens both tasks anew; the second stays within the day,
    // so the finished rows can be read below.
    Return(day == 0 ? kDay : 60);
    Reach("MDGSecondView/Clam");
  }
  EXPECT_THAT(Rows(), ElementsAre("Login 1/1", "Slots 1/1"));
  // The window sums displayValue, not value: 600 + 0.25 = 600.25 a day, twice that over two days.
  EXPECT_EQ(TextOf("contribution"), "Your contribution:$1,200.50");

  SpinAtTheEnd();
  EXPECT_EQ(Tracked("3day_NumCoreUser").size(), 1u);
  EXPECT_THAT(TextOf("CoreUser/Label"), testing::HasSubstr("You drawn 1 dollar"));
  Return(60);
  Reach("WithdrawBtn");
  Press("CashCard");
  Submit();
  ASSERT_EQ(Server().Books().withdrawals.size(), 1u);
  EXPECT_EQ(Sent(ServerNet::withdrawfixed).at(0)["tixianleixing"].Text(), "2");
  ExpectItIsOver();
}

TEST_F(ThreeDayGiftTest, AnEdgeUserClaimsOnceAndIsNotTrappedByARefusal) {
  Join(LoginWorth("0.99"));
  SpinAtTheEnd();
  EXPECT_THAT(TextOf("Lable"), testing::HasSubstr("you got 0.30 dollars"));
  // A claim that fails offline must leave the close button usable once the network is back.
  SetNet(NetMode::Off);
  Reach("DefultCoreUser/Claim");
  SetNet(NetMode::On);
  Wait(3);
  EXPECT_TRUE(CanTap("DefultCoreUser/close"));

  const auto cents = Server().Books().cents;
  // The claim's reply is held while the host asks for the window again. Once it is let through,
  // the end must have gone out once and paid 30 cents once.
  SetNet(NetMode::Hold);
  Tap("DefultCoreUser/Claim");
  QBSDK::MDG::show(host);
  SetNet(NetMode::On);
  Settle();
  EXPECT_EQ(Sent(kEnd, kCode).size(), 1u);
  EXPECT_EQ(Server().Books().cents, cents + 30);
  ExpectItIsOver();
}

// Files on the device can say anything; the sandbox keeps its own time, and the window tells its word.
TEST_F(ThreeDayGiftTest, AnEndClaimedEarlyIsRefusedWithTheSandboxsReasonAndPaysNothing) {
  Join(LoginWorth("0.99"));
  const auto cents = Server().Books().cents;
  // Moves the client's clock alone to a second past the end. The wheel therefore opens, and the
  // refusal has to come from the server.
  MDGModel::SetCurDateTime(MDGModel::EndDateTime()->AddSeconds(1));
  Return(60);
  Reach("SpinBtn");
  Wait(6);
  Reach("DefultCoreUser/Claim");
  EXPECT_EQ(Toast(), "The three-day gift has not ended yet.");
  EXPECT_EQ(Server().Books().cents, cents);
  EXPECT_EQ(Sent(kEnd, kCode).size(), 1u);
}

TEST_F(ThreeDayGiftTest, AnEdgeUserWhoLeftGetsTheWheelAgainOrElseTheAwardAtOnce) {
  Join(LoginWorth("0.1"));
  Return(3 * kDay);
  ASSERT_TRUE(Sees("SpinBtn"));
  SpinAtTheEnd();
  Return(60);
  Settle();
  ExpectItIsOver();
}

TEST_F(ThreeDayGiftTest, AbandoningTakesAConfirmation) {
  Join(LoginWorth("1"));
  SpinAtTheEnd();
  // Cancel takes back the first press, so the button has to be pressed again before confirm; the
  // event is tracked once for the two presses.
  for (const char* button : {"AbandonBtn", "AbandonView/cancel", "AbandonBtn", "AbandonView/confirm"}) Reach(button);
  EXPECT_EQ(Tracked("3day_Abandoned").size(), 1u);
  EXPECT_TRUE(Server().Books().withdrawals.empty());
  QBSDK::MDG::show(host);
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(MaxLimit)"));
  ExpectItIsOver();
}

TEST_F(ThreeDayGiftTest, MidnightClearsTheOpenListAndARowLeavesNoBannerBehind) {
  // Of the two Share rows the later one counts, with target 1 instead of 9, and the row without an
  // id is dropped.
  Join(R"([{"id": "Share", "title": "old", "target": 9}, {"title": "no id"}, {"id": "Bubble", "target": 5},
           {"id": "Share", "title": "Invite", "target": 1}])");
  // Leaves the clock shortly before midnight, so that Wait(40) below crosses it while the list is
  // open.
  Return(kDay / 2 - 40);
  Reach("MDGSecondView/Clam");
  Reach("Content/Share/Button");
  Reach("ShareSheet/Share");
  EXPECT_TRUE(IsPlayFree());
  Reach(kEntry);
  QBSDK::MDG::UpdateProgress("Bubble", 2);
  // A finished row sinks below the open ones; midnight sets the counts to 0 and brings back the
  // configured order.
  EXPECT_THAT(Rows(), ElementsAre("Bubble 2/5", "Share 1/1"));
  Wait(40);
  EXPECT_THAT(Rows(), ElementsAre("Share 0/1", "Bubble 0/5"));

  // One below the limit: the bonus must stop at INT_MAX and not wrap. That number, 2147483647,
  // ends in 7, which as a tenth is the .7 of the units image.
  MDGModel::SetBonus(INT_MAX - 1);
  Wait(2.7);
  EXPECT_EQ(MDGModel::Bonus(), INT_MAX);
  EXPECT_FLOAT_EQ(Get("unitsRoot/units").Require<Image>().material->GetFloat("_Number"), .7f);
}

TEST_F(ThreeDayGiftTest, ItDoesNotStartWithoutTheServersTime) {
  // Puts a word before the time in the login's reply, so that it no longer reads as a number.
  SetReplyHook([](const sandbox::Exchange& exchange) -> std::optional<std::string> {
    if (exchange.path != "/user/login") return std::nullopt;
    return GameUtils::ReplaceAll(exchange.reply, R"("now":")", R"("now":"about )");
  });
  LaunchDemo();
  TapDemo("ShowMDG");
  Reach("MDGStartTaskView/Clam");
  EXPECT_EQ(Logged("the server's time cannot be read"), 1);
  EXPECT_FALSE(MDGModel::IsStart() || Sees("MDGStartTaskView"));
}

// Each case starts at 2 of 5. For Bubble a positive value is a total that may raise the count but
// not lower it: 1 leaves 2, and 7 is capped at 5. A negative one is taken off, so -1 gives 1, and
// a closed Bubble ignores its 7. Score takes over a lower value even while closed.
TEST(MDGTaskTest, AValueRaisesOrLowersTheCount) {
  const struct {
    const char* id;
    bool open;
    int value, count;
  } kCases[] = {{"Bubble", true, 0, 2},  {"Bubble", true, -1, 1}, {"Bubble", true, 1, 2},     {"Bubble", true, 7, 5},
                {"Bubble", false, 7, 2}, {"Score", false, 1, 1},  {"Score", true, INT_MAX, 5}};
  for (const auto& [id, open, value, count] : kCases) {
    const MDGTaskPtr task = MDGTaskFactory::Create({.id = id, .title = {}, .target = 5});
    task->SetCurCount(2);
    task->SetState(open);
    task->Finish(value);
    EXPECT_EQ(task->CurCount, count) << id << " " << value;
    EXPECT_EQ(task->IsFinish, count == 5);
  }
}

}  // namespace
}  // namespace test
