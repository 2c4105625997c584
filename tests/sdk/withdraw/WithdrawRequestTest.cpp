/*
 * Plays withdrawals through the window and its form, then checks the request bodies in the
 * sandbox's journal, the toast, the tracked events, the outcome told to the host and the balances.
 * A test starts a level with PlayWith or the demo with LaunchDemo, opens the window by a HUD
 * button or by Open, presses a card and submits the form. Tests that start in a level come to
 * ExpectSettled, which needs the window and the form closed first. Where a reply has to come late,
 * SetNet holds it back and AwaitReplies follows once the net is on again.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/ui/InputField.h"
#include "sdk/framework/audio/QBAudio.h"
#include "sdk/framework/config/QBDebugColorConfig.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kSuccess = "Successfully,Please wait 7 working days.";
constexpr const char* kFailure = "Fail,please try again later.";
/// Amounts that can be withdrawn again and again, so that only the client stands in the way of a second request.
constexpr const char* kRepeatable =
    R"("withdraw": {"cash": {"first": {"cents": 20, "times": 0}, "small": {"cents": 50, "conditions": null}}})";

class WithdrawRequest : public WithdrawTest {
 protected:
  // A real level runs under the window, so that its pause and its clock can be read from
  // ReadBoard.
  void PlayWith(std::string scenario) { LaunchPuzzle(SaveAtLevel(3), std::move(scenario)); }

  // Gives the bodies in the order of the journal. Only POSTs count, so another method on the same
  // path does not disturb the comparison. Prizes go to a different path, which the caller has to
  // pass.
  std::vector<std::string> Requests(std::string_view path = ServerNet::withdrawapply) const {
    std::vector<std::string> bodies;
    for (const sandbox::Exchange& exchange : Server().Journal(path)) {
      if (exchange.method == "POST") bodies.push_back(exchange.body);
    }
    return bodies;
  }

  /// The HUD and the books show these balances, and the level's time runs.
  void ExpectSettled(int coins, int cents) {
    EXPECT_FALSE(Sees(kWindow) || Sees(kForm));
    EXPECT_EQ(Server().Books().coins, coins);
    EXPECT_EQ(Server().Books().cents, cents);
    // The clock counts down, so a smaller number after the wait shows that closing the window has
    // set the level going again.
    const int seconds = ReadBoard().seconds;
    Wait(2.5);
    EXPECT_LT(ReadBoard().seconds, seconds);
    EXPECT_EQ(TextOf("MainView/m_GoldTxt"), std::to_string(coins));
    // The HUD keeps two decimals where the window drops trailing zeros: 1200 cents are "12.00"
    // here and "$ 12" there.
    EXPECT_EQ(TextOf("MainView/m_CashTxt"), fmt::format("{}.{:02}", cents / 100, cents % 100));
  }
  // The second launch gets the same scenario, whose balances are those from before the withdrawal.
  // The second check therefore passes only if the books were kept and win over the scenario.
  void ExpectSettledAcrossRestart(int coins, int cents) {
    ExpectSettled(coins, cents);
    PlayWith(options.scenario);
    ExpectSettled(coins, cents);
  }
};

TEST_F(WithdrawRequest, CashLeavesTheHudAndTheBooksAndEntersTheHistory) {
  PlayWith(Player(9000, 1250));
  Press("m_CashBtn");
  EXPECT_TRUE(ReadBoard().paused);
  EXPECT_EQ(TextOf("balancePanel/amountText"), "$ 12.5");
  Press("CashCard");
  EXPECT_EQ(TextOf("WithdrawRequestView/amountText"), "$0.5");
  Submit();

  // The body is compared as text, so the order of its keys counts too. Cash goes out as type 8 and
  // coins as type 0; Paypal is the method when none is chosen.
  EXPECT_THAT(Requests(), ElementsAre(R"({"zichanleixing":8,"total":0.5,"zhifufangshi":"Paypal",)"
                                      R"("shoukuanzhanghao":"robin@example.com"})"));
  EXPECT_EQ(Toast(), kSuccess);
  // The cast gives null for a component of another kind, so only audio sources that are playing
  // are counted.
  const auto playing = [](const Component* component) {
    const auto* source = dynamic_cast<const AudioSource*>(component);
    return source && source->IsPlaying();
  };
  EXPECT_EQ(std::ranges::count_if(Quobin::QBAudio::Ins().GetNode().Components(), playing), 0)
      << "a withdrawal is no award";
  // The form closes itself on success, while the window under it stays open and keeps the level
  // paused.
  EXPECT_FALSE(Sees(kForm));
  EXPECT_TRUE(ReadBoard().paused);
  EXPECT_EQ(TextOf("balancePanel/amountText"), "$ 12");
  EXPECT_EQ(TextOf("CashCard/amountText"), "$2") << "the one-time amount is gone";
  EXPECT_EQ(Tracked("withdraw_accountui_submitclick_1").at(0)["type"], "2");

  Press("historyBtn");
  EXPECT_EQ(TextOf("HistoryRow/titleText"), "Cash out");
  EXPECT_EQ(TextOf("HistoryRow/amountText"), "+ $0.5");
  Press("historyPanel/backObj");
  Press("backObj");
  // 1250 cents less the 50 withdrawn leave 1200; the coins are untouched.
  ExpectSettledAcrossRestart(9000, 1200);
}

TEST_F(WithdrawRequest, CoinsArePaidAtTheCardsCost) {
  PlayWith(Player(9000, 1250));
  Press("m_GoldBtn");
  EXPECT_EQ(TextOf("CoinCard/tipsText"), "5000 Coins for charge");
  Press("CoinCard");
  Choose("CashApp");
  EXPECT_EQ(TextOf("accountPlaceholder"), "Fill in your $CASHTAG");
  // The space before the cashtag is deliberate: the body below carries the account just as it was
  // typed.
  Submit(" $robin");

  EXPECT_THAT(Requests(),
              ElementsAre(R"({"zichanleixing":0,"total":0.5,"zhifufangshi":"CashApp","shoukuanzhanghao":" $robin"})"));
  // 9000 coins less the card's 5000 leave 4000. At 5000 coins for $0.5 these are worth $0.4.
  EXPECT_EQ(TextOf("balancePanel/coinText"), "4K");
  EXPECT_EQ(TextOf("moneyTipsText"), "$0.4");
  EXPECT_EQ(Tracked("withdraw_accountui_submitclick_1").at(0)["type"], "1");
  Press("historyBtn");
  EXPECT_EQ(TextOf("HistoryRow/titleText"), "Redeem Coins");
  Press("historyPanel/backObj");
  Press("backObj");
  ExpectSettledAcrossRestart(4000, 1250);
}

TEST_F(WithdrawRequest, APrizeIsSentAsItsKindAndTouchesNoBalance) {
  // The player has 10 cents and the spin round names 10 cents as well; once it has ended, the cash
  // balance is expected at 0 throughout the loop.
  PlayWith(Player(0, 10, R"("invites": {"friends": {"Sam": {"Levels": 10}}},
                            "rounds": {"spin": {"cents": 10, "prizes": [{"giftCard": true}]}})"));
  ServerNet::Inst().EndGame("spin", {});
  // The three-day gift's withdrawal waits for the end of its hours on the sandbox's clock.
  ServerNet::Inst().BeginGame("grading__3DayCountdown", {});
  // The countdown has to be begun on the server before the clock leaps 72 hours, or the leap would
  // not count towards it.
  AwaitReplies();
  Background(72 * 3600);

  // The last member is the tail of the expected body. It starts with the kind because the common
  // part, joined in front of it below, stops right after "tixianleixing":.
  const struct {
    int kind;
    const char *card, *rest;
  } prizes[] = {{2, "$1", R"(2,"total":1,"zhifufangshi":"Paypal"})"},
                {3, "$1", R"(3,"total":1,"zhifufangshi":"Paypal"})"},
                {4, "$1", R"(4,"total":1,"zhifufangshi":"giftcard-amazon"})"},
                {5, "$0.3", R"(5,"total":0.3,"zhifufangshi":"Paypal"})"}};
  for (const auto& [kind, card, rest] : prizes) {
    SCOPED_TRACE(kind);
    // Journal and outcomes start empty for each kind, so that the exact matches below see this
    // prize alone.
    Server().ClearJournal();
    outcomes.clear();
    // Open passes an amount of 1 here, yet kind 5 shows $0.3: its amount does not come from the
    // caller.
    Open(kind);
    EXPECT_EQ(TextOf("CashCard/amountText"), card);
    Press("CashCard");
    Submit();
    EXPECT_THAT(Requests(ServerNet::withdrawfixed),
                ElementsAre(std::string(R"({"shoukuanzhanghao":"robin@example.com","tixianleixing":)") + rest));
    // The lists of cash and coin amounts are not fetched for a prize, neither on opening nor after
    // the withdrawal.
    EXPECT_THAT(Server().Journal(ServerNet::withdrawlimit), IsEmpty());
    EXPECT_EQ(Toast(), kSuccess);
    ExpectSettled(0, 0);

    // Each prize is taken once; the window still lists it, and the server says no.
    Open(kind);
    Press("historyBtn");
    // One row and no second, although the books also hold the prizes of earlier passes: the
    // history is that of the opened kind.
    EXPECT_TRUE(Sees("HistoryRow") && !Sees("HistoryRow[1]"));
    Press("historyPanel/backObj");
    Press("CashCard");
    Submit();
    EXPECT_EQ(Toast(), kFailure);
    // The first entry is from the first opening and the second from this one. After the refusal
    // the form is still open, so both it and the window have to be closed.
    EXPECT_THAT(outcomes, ElementsAre("success", testing::StartsWith("failed: ")));
    Press("backBtn");
    Press("backObj");
  }
  EXPECT_EQ(Server().Books().withdrawals.size(), 4);
  // Four prizes were refused a second time, but a refused prize leaves no event of this name,
  // unlike refused cash.
  EXPECT_THAT(Tracked("withdraw_accountui_submitclick_0"), IsEmpty());
  ExpectSettledAcrossRestart(0, 0);
}

TEST_F(WithdrawRequest, AnUnknownKindIsAGiftCardOfTheGivenAmount) {
  LaunchDemo(Player(0, 0));
  Open(7, 2.5f);
  EXPECT_EQ(TextOf("paymentText"), "Amazon gift card");
  Press("CashCard");
  Submit();
  EXPECT_THAT(Requests(ServerNet::withdrawfixed),
              ElementsAre(R"({"shoukuanzhanghao":"robin@example.com","tixianleixing":7,"total":2.5,)"
                          R"("zhifufangshi":"giftcard-amazon"})"));
  // The form lets an unknown kind through with the caller's 2.5; it is the server that turns it
  // down.
  EXPECT_THAT(outcomes, ElementsAre("failed: no such kind of withdrawal"));
}

TEST_F(WithdrawRequest, BadInputIsRefusedBeforeAnythingIsSent) {
  LaunchDemo(Player(0, 100));
  Open(0);
  // The first pair differs only in the case of one letter, so the comparison is exact. A gift card
  // asks for an email address as Paypal does, and a cashtag of nothing but spaces counts as
  // missing.
  const struct {
    const char *method, *account, *confirmation, *toast, *reason;
  } cases[] = {
      {nullptr, "robin@example.com", "Robin@example.com", "The two inputs are inconsistent",
       "The two inputs are inconsistent"},
      {nullptr, "", "", "Please enter your email account.", "no enter email account."},
      {nullptr, "$robin", "$robin", "Please enter your email account.", "no enter email account."},
      {"GiftCard", "$robin", "$robin", "Please enter your email account.", "no enter email account."},
      {"CashApp", "", "", "Please enter your $CASHTAG.", "no enter cashtag."},
      {"CashApp", "  ", "  ", "Please enter your $CASHTAG.", "no enter cashtag."},
  };
  for (const auto& [method, account, confirmation, toast, reason] : cases) {
    Press("CashCard");
    if (method) {
      Fill(kMail, kMail);  // A change of method must clear these.
      Choose(method);
    }
    Fill(account, confirmation);
    Press("withdrawBtn");
    EXPECT_EQ(Toast(), toast);
    // Events pile up over the cases, hence the last one. The tracked reason is a text of its own
    // and not always the toast's.
    EXPECT_EQ(Tracked("withdraw_accountui_submitclick_0").back(), (StringMap{{"type", "2"}, {"reason", reason}}));
    Press("backBtn");
  }
  EXPECT_THAT(Requests(), IsEmpty());
  // Input that the form refuses is no outcome: the host hears nothing and the player can try
  // again.
  EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(WithdrawRequest, TheFormOffersOnlyTheMethodsThatItKnows) {
  LaunchDemo(Player(0, 500));
  // The two entries of $1 share one card with two methods, and the $2 entry is the second card.
  // Paypal is preselected although CashApp comes first in the list.
  Answer(ServerNet::withdrawlimit, R"({"CASH": [{"total": 1, "zhifufangshi": "CashApp"},
      {"total": 2, "zhifufangshi": "Cheque"}, {"total": 1, "zhifufangshi": "Paypal"}]})");
  Open(0);
  Press("CashCard");
  EXPECT_EQ(TextOf("accountInputTitle"), "PayPal");
  Press("withdrawTypeBtn");
  EXPECT_TRUE(CanTap("Paypal") && CanTap("CashApp") && !Sees("GiftCard"));
  Press("typeView");
  EXPECT_FALSE(Sees("typeView"));
  Press("backBtn");

  Press("CashCard[1]");
  // Cheque is the only method of this amount and the form does not know it, so the button below
  // must send nothing.
  EXPECT_THAT(TextOf("noMethodObj"), HasSubstr("No payment method"));
  Press("withdrawBtn");
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(WithdrawRequest, ARefusalCostsNothingAndTheAccountIsNeverShown) {
  // Debug output is switched on before the SDK starts, so that the search of the log at the end
  // covers those lines too.
  beforeSdk = [] { QBDebugColorConfig::Instance().isDebug = true; };
  PlayWith(Player(0, 100));
  SetReplyHook(Sandbox::Refusing(ServerNet::withdrawapply, "total", 9, "robin@example.com is barred"));
  Open(0);
  Press("CashCard");
  Submit();
  EXPECT_EQ(Toast(), kFailure);
  EXPECT_EQ(Tracked("withdraw_accountui_submitclick_0").at(0)["reason"], "*** is barred");
  // A refusal leaves the form open with its input, so the later attempts need no new window.
  EXPECT_EQ(Get("accountInput").Require<InputField>().GetText(), kMail);

  // A cashtag of one letter is hidden where it stands as a word, and the words around it stay whole.
  SetReplyHook(Sandbox::Refusing(ServerNet::withdrawapply, "total", 9, "a has a daily cap"));
  Choose("CashApp");
  Submit("a");
  EXPECT_EQ(Tracked("withdraw_accountui_submitclick_0").at(1)["reason"], "*** has *** daily cap");

  SetReplyHook({});
  SetNet(NetMode::Off);
  // The same form is sent twice without retyping: offline it fails and the balance stays at 1.00,
  // online it succeeds.
  Press("withdrawBtn");
  EXPECT_EQ(TextOf("MainView/m_CashTxt"), "1.00");
  SetNet(NetMode::On);
  Press("withdrawBtn");
  // One opening of the window reports four attempts, so the host's callback has to bear more than
  // one call.
  EXPECT_THAT(outcomes, ElementsAre("failed: *** is barred", "failed: *** has *** daily cap",
                                    testing::StartsWith("failed: "), "success"));
  Press("backObj");
  ExpectSettled(0, 50);

  // Shows that the request was logged at all; without it the search for the account could pass on
  // a log that says nothing.
  EXPECT_GT(Logged(ServerNet::withdrawapply), 0);
  EXPECT_THAT(log, testing::Each(Not(HasSubstr("robin"))));
  for (const AttributionEvent& event : TakeEvents()) EXPECT_THAT(ToJson(event.values), Not(HasSubstr("robin")));
}

TEST_F(WithdrawRequest, ARequestUnderWayIsNeverSentTwice) {
  // The server would accept a second 20 cents, which would leave 60 of the 100. The 80 at the end
  // show that the client sent only one request.
  PlayWith(Player(0, 100, kRepeatable));
  Press("m_CashBtn");
  Press("CashCard");
  Fill(kMail, kMail);
  SetNet(NetMode::Hold);
  Tap("withdrawBtn");
  Tap("withdrawBtn");
  Press("backBtn");
  // A new form for the same amount must not get round the request that is still held back.
  Press("CashCard");
  Submit();

  SetNet(NetMode::On);
  AwaitReplies();
  EXPECT_EQ(Requests().size(), 1);
  EXPECT_FALSE(Sees(kForm)) << "the second form is for the amount that has just gone out";
  Press("backObj");
  ExpectSettledAcrossRestart(0, 80);
}

TEST_F(WithdrawRequest, AReplyAfterEverythingHasClosedIsStillBookedAndTold) {
  PlayWith(Player(0, 100));
  Open(0);
  Press("CashCard");
  SetNet(NetMode::Hold);
  Submit();
  Press("backBtn");
  Press("backObj");
  EXPECT_FALSE(ReadBoard().paused);

  // Neither the reply nor the list that follows it may disturb a prize that was opened meanwhile.
  Open(5);
  Press("CashCard");
  SetNet(NetMode::On);
  AwaitReplies();
  // The outcome belongs to the cash request whose window is long closed; the prize opened since
  // has reported nothing.
  EXPECT_THAT(outcomes, ElementsAre("success"));
  Press("backBtn");
  EXPECT_EQ(TextOf("CashCard/amountText"), "$0.3");
  Press("backObj");
  ExpectSettledAcrossRestart(0, 50);
}

TEST_F(WithdrawRequest, TheLastCentCanBeWithdrawn) {
  PlayWith(Player(0, 70, kRepeatable));
  Press("m_CashBtn");
  // The window already has its lists, and fetching them anew now fails. The balance must still
  // fall from 70 to 50 cents, and the second card must stay usable.
  Refuse(ServerNet::withdrawlimit);
  Press("CashCard");
  Submit();
  EXPECT_EQ(TextOf("balancePanel/amountText"), "$ 0.5");
  // The card asks for exactly the 50 cents that are left, so a balance equal to the amount has to
  // be enough.
  Press("CashCard[1]");
  Submit();
  EXPECT_EQ(TextOf("balancePanel/amountText"), "$ 0");
  Press("backObj");
  ExpectSettled(0, 0);
}

}  // namespace
}  // namespace test
