/*
 * Drives the puzzle against a sandbox server while the network between them loses, holds, drops or
 * withholds replies, and checks that money and props are booked and shown once. A typical test
 * brings the game up to the paying tap with Reach, arms a fault or a late booking, makes the
 * payment, and waits until the Ledger is no longer busy. It then counts the matching requests in
 * the server's journal with Booked and compares screen and client balances with Server().Books().
 * Faults are armed after the setup, so that they hit the payment under test and not the launch.
 * Reach also records the hint and prop counts that ExpectShown later compares with, so the two
 * must run in that order on the same fixture.
 */
#include "engine/drive/Console.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "puzzle/ui/Props.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/Ledger.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {
namespace {

using Fault = FaultyNetwork::Fault;
using testing::IsEmpty;

// Bets, spins, sign-ins, slots, the wheel and level prizes all end on this one path, so a test
// that counts or delays one of them needs a piece of the body as well.
constexpr const char* kEnd = "/game/event/end";
// The round name of the level's prize. Reach spells the same text out inside its JSON, and
// RequestOf matches it in bodies and builds the doubling's path from it, so the three must change
// together.
constexpr const char* kLevelPrize = "sxtcpqrg__jlyd";
// Toasts are compared with these two texts exactly, punctuation included.
constexpr const char* kSuccess = "Successfully,Please wait 7 working days.";
constexpr const char* kFailure = "Fail,please try again later.";
/// The client gives up on a held reply after this long, and then asks.
constexpr double kTimeout = 10;
/// A slow server books this long after the request arrived, when the client has given up on it.
constexpr int kLateSeconds = 12;

/// Every way from a tap to a request that moves money.
enum class Payment {
  // The order matters: NameOf uses the value as an index into kNames, so a new payment needs its
  // name at the same position there, a case in each switch and an entry in Trips.
  LevelPrize,
  Doubling,
  Shop,
  CashOut,
  CoinsOut,
  Bet,
  Spin,
  GiftCard,
  SignIn,
  Slot,
  Wheel,
  LevelProp,
  DoubledProp
};

/// Props move no balance that the books show.
bool PaysAProp(Payment payment) { return payment == Payment::LevelProp || payment == Payment::DoubledProp; }

// The parameter of one run. The late-booking suites pass Fault::None, because their delay comes
// from BookLate and not from the network, and UnhelpfulHistoryTest reads nothing but the flag.
struct Trip {
  Payment payment;
  Fault fault;
  /// Besides, every connection that the client keeps dies under its next request.
  bool keptConnectionsDie;
};

// Writes cents as the HUD shows cash, with two digits after the point: 1205 gives 12.05, which
// without the padding would read 12.5.
std::string Cents(std::int64_t cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

/// The puzzle against its sandbox through a faulty network. Each trip loses, or holds, the reply to one payment, and
/// then compares what the player sees with the books.
class RoughNetworkTest : public WithdrawTest, public testing::WithParamInterface<Trip> {
 protected:
  // A fixture's constructor runs before the test body, so the faulty network is asked for ahead of
  // the first launch.
  RoughNetworkTest() { RoughNetwork(); }

  /// The request that moves the money: its path, and a piece of its body that tells it from others.
  struct Request {
    // An empty part matches any body, since searching a string for an empty one succeeds at
    // position 0; it serves the paths that need no further telling apart.
    std::string path, part;
  };

  // Gives the pair that Booked counts by and that the tests arm faults on. Payments that share
  // kEnd differ by the game named in the body, while a doubling has a path of its own that
  // contains the level's round name.
  [[nodiscard]] static Request RequestOf(Payment payment) {
    switch (payment) {
      case Payment::LevelPrize:
      case Payment::LevelProp: return {kEnd, kLevelPrize};
      case Payment::Doubling:
      case Payment::DoubledProp: return {fmt::format("/game/{}/doubled", kLevelPrize), ""};
      case Payment::Shop: return {"/zhanghu/jiaoyi", ""};
      case Payment::CashOut:
      case Payment::CoinsOut: return {ServerNet::withdrawapply, "zhifufangshi"};
      case Payment::Bet: return {kEnd, R"("game":"raffle")"};
      case Payment::Spin: return {kEnd, R"("game":"spin")"};
      case Payment::GiftCard: return {ServerNet::withdrawfixed, ""};
      case Payment::SignIn: return {kEnd, R"("game":"checkin")"};
      case Payment::Slot: return {kEnd, R"("game":"slot")"};
      case Payment::Wheel: return {kEnd, R"("game":"roulette")"};
    }
    // Reached by no listed payment, since each case above returns.
    return {};
  }

  /// Plays up to the tap that pays.
  void Reach(Payment payment) {
    // Runs on a network without a fault, so whatever it wins or books on the way goes through. The
    // ASSERT macros inside leave this method alone and not the test, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE where the later steps depend on it.
    switch (payment) {
      case Payment::LevelProp:
      case Payment::DoubledProp:
        LaunchPuzzle(SaveAtLevel(2), R"({"player": {"rewardUser": false, "coins": 1000},
            "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"props": 2}]}}})");
        // The level's box is asked for no round of its own: a win tells the prize of the next.
        WinLevel();
        ClosePass();
        // Both counts are taken after the first win has been credited, so that they are the
        // baseline for the round under test. For a doubled prop the next win comes after them, so
        // the expected gain is 2 for the level and 2 more for the doubling.
        props = AllProps();
        propsBooked = Server().Books().props;
        // The first win ends a round of the same name on the same path. Left in the journal, it
        // would be counted beside the payment, and Booked would give 2 where the test expects 1.
        Server().ClearJournal();
        if (payment == Payment::DoubledProp) WinLevel();
        return;
      case Payment::LevelPrize:
      case Payment::Doubling:
      case Payment::Shop:
        LaunchPuzzle(SaveAtLevel(2), R"({"player": {"rewardUser": false, "coins": 1000},
            "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"coins": 120}]}}})");
        // Nothing is won yet: for a level prize, clearing the level is itself the payment, and Pay
        // does that.
        if (payment == Payment::LevelPrize) return;
        WinLevel();
        if (payment == Payment::Doubling) return;
        ClosePass();
        // Read right before the shop opens, so that a later difference is the purchase's own.
        hints = HXGame::FindProp(kHint)->Stock();
        Press("m_Shop");
        Press("m_BuyBtn");
        return;
      case Payment::CashOut:
      case Payment::CoinsOut:
        // Player takes coins and then cents, here 9000 coins and $12.50. The two cash-outs share
        // the account and differ in the button and card that are pressed.
        LaunchPuzzle(SaveAtLevel(3), Player(9000, 1250));
        Press(payment == Payment::CashOut ? "m_CashBtn" : "m_GoldBtn");
        Press(payment == Payment::CashOut ? "CashCard" : "CoinCard");
        Fill(kMail, kMail);
        return;
      case Payment::Bet:
        LaunchPuzzle(SaveAtLevel(3), Player(0, 100));
        Press("m_Raffle");
        return;
      case Payment::Spin:
        // Ten cents pay for exactly one spin, so the books must stand at 0 cents afterwards.
        LaunchPuzzle(SaveAtLevel(3), Player(0, 10, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
        Press("m_Raffle");
        return;
      case Payment::GiftCard:
        // The payment under test is the gift card's withdrawal and not the spin that wins it; the
        // spin is made and settled here, before a fault is armed.
        LaunchPuzzle(SaveAtLevel(3), Player(0, 10, R"("rounds": {"spin": {"prizes": [{"giftCard": true}]}})"));
        Press("m_Raffle");
        Tap("spinbtn");
        ASSERT_TRUE(WaitUntil([&] { return Sees("SettleWidget"); }));
        Wait(.6);
        Press("mClaimBtn");
        Press("CashCard");
        Fill(kMail, kMail);
        return;
      case Payment::SignIn:
        // The prizes differ by day, 1, 2 and 3 coins, so a balance of 1 shows that the first day
        // was paid, and paid once.
        LaunchPuzzle(SaveAtLevel(1), R"({"player": {"rewardUser": false}, "entrances": {"SignIn": true},
            "rounds": {"checkin": {"doubled": 0, "prizes": [{"coins": 1}, {"coins": 2}, {"coins": 3}]}}})");
        Press("m_7Days");
        return;
      case Payment::Slot:
      case Payment::Wheel: {
        // The slot and the wheel share one setup: no coins at the start and 100 as the prize of
        // either, so that ExpectShown can check both alike. Just the entrance pressed at the end
        // differs.
        HXGame::GameJsonData save = SaveAtLevel(3);
        save.slots = save.wheel = 1;
        LaunchPuzzle(save, R"({"player": {"rewardUser": false, "coins": 0},
            "entrances": {"Slot": true, "Turntable": true, "Offline": false, "Auto": false, "NoviceWithdraw": false,
                          "ThreeDayGift": false, "Fragment": false, "SignIn": false},
            "rounds": {"slot": {"video": false, "interstitialEvery": 0, "prizes": [{"coins": 100}]},
                       "roulette": {"video": false, "interstitialEvery": 0, "prizes": [{"coins": 100}]}}})");
        Press(payment == Payment::Slot ? "SDKView/m_Slots" : "SDKView/m_Wheel");
        return;
      }
    }
  }

  /// The button that pays; tapped once, and then again while the outcome is unknown.
  [[nodiscard]] static const char* ButtonOf(Payment payment) {
    switch (payment) {
      case Payment::LevelPrize:
      // A null result means that no button pays, because clearing the level does. Callers have to
      // rule it out before they hand the name to Tap or Sees.
      case Payment::LevelProp: return nullptr;
      case Payment::Doubling:
      case Payment::DoubledProp: return "m_Double";
      case Payment::Shop: return "m_Buy";
      case Payment::CashOut:
      case Payment::CoinsOut:
      case Payment::GiftCard: return "withdrawBtn";
      case Payment::Bet: return "betbtn";
      case Payment::Spin: return "spinbtn";
      case Payment::SignIn: return "btnGet";
      case Payment::Slot:
      case Payment::Wheel: return "btnspin";
    }
    return nullptr;
  }

  // Makes the payment as an impatient player would, and returns once the ledger is free. The later
  // count of one request means something because of these repeated taps: each of them is a chance
  // to pay twice.
  void Pay(Payment payment) {
    if (payment == Payment::LevelPrize || payment == Payment::LevelProp) return ClearLevel();
    Tap(ButtonOf(payment));
    // Again while the outcome is unknown, past the overlay that covers it: only the client may keep a second request
    // from going out.
    const auto again = [&] {
      // Calls the handler directly, since an ordinary tap would land on the overlay. The button is
      // looked up anew each time, as its window may have closed in between.
      if (Sees(ButtonOf(payment))) Get(ButtonOf(payment)).Require<Button>().onClick();
    };
    // The first repeat follows the tap without a wait; after that there is one in each frame. Busy
    // is checked before each further repeat, so none is made once the outcome is known, when a tap
    // would be a new payment.
    again();
    Wait(kFrameSeconds);
    for (; Ledger::Inst().Busy(); Wait(kFrameSeconds)) again();
  }

  /// What the screen shows agrees with the books.
  void ExpectShown(Payment payment) {
    // One statement is taken at the start and used throughout, so the presses below are compared
    // with the books as they stood when the payment had settled.
    const sandbox::Statement books = Server().Books();
    EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
    // Rounded to the nearest cent, because cash is held in dollars with a fraction: as a double,
    // 0.29 * 100 is slightly below 29, and cutting it off would give 28.
    EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), books.cents);
    switch (payment) {
      case Payment::LevelPrize:
        EXPECT_EQ(TextOf("PassView/m_Num"), "+120");
        ClosePass();
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        // 1000 coins at the start and the prize of 120.
        EXPECT_EQ(books.coins, 1120);
        return;
      case Payment::LevelProp:
      case Payment::DoubledProp: {
        // The level pays 2 props, and the doubling pays 2 more on top.
        const int paid = payment == Payment::LevelProp ? 2 : 4;
        EXPECT_EQ(TextOf("PassView/m_Num"), fmt::format("+{}", paid)) << "the prize, not a network error";
        EXPECT_EQ(books.props, propsBooked + paid);
        EXPECT_EQ(AllProps(), props + paid) << "the props that the books granted, once";
        if (payment == Payment::LevelProp) {
          ClosePass();
        } else {
          Press("m_Claim");
        }
        // Checked a second time after the window is closed or claimed, since leaving the window
        // must not credit the prize again.
        EXPECT_EQ(AllProps(), props + paid);
        return;
      }
      case Payment::Doubling:
        EXPECT_EQ(TextOf("PassView/m_Num"), "+240");
        Press("m_Claim");
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        // 1000 coins, the level's 120 and another 120 for the doubling; the window shows the two
        // prizes as one sum.
        EXPECT_EQ(books.coins, 1240);
        return;
      case Payment::Shop:
        // 1000 coins and the prize of 120 make 1120, and the purchase takes 400. A second booking
        // would leave 320.
        EXPECT_EQ(books.coins, 720);
        EXPECT_TRUE(Sees("m_Get")) << "the purchase is shown";
        EXPECT_EQ(HXGame::FindProp(kHint)->Stock(), hints + 3) << "the props that were paid for, once";
        Press("m_Get");
        Press("m_CloseBtn");
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        return;
      case Payment::CashOut:
      case Payment::CoinsOut:
        EXPECT_FALSE(Sees(kForm));
        EXPECT_EQ(books.withdrawals.size(), 1u);
        // Cashing out takes 50 cents of the $12.50 and leaves 12, while a payout of coins leaves
        // the cash as it was. This panel drops trailing zeros, unlike the main view, which is
        // compared through Cents.
        EXPECT_EQ(TextOf("balancePanel/amountText"), payment == Payment::CashOut ? "$ 12" : "$ 12.5");
        Press("backObj");
        EXPECT_EQ(TextOf("MainView/m_GoldTxt"), std::to_string(books.coins));
        EXPECT_EQ(TextOf("MainView/m_CashTxt"), Cents(books.cents));
        return;
      case Payment::Bet:
        // A bet costs 5 of the 100 cents, so a second one would leave 90.
        EXPECT_EQ(books.cents, 95);
        EXPECT_TRUE(Sees("showbet/number")) << "the ticket is shown";
        EXPECT_EQ(TextOf("MyCash/num"), "$ " + Cents(books.cents));
        return;
      case Payment::Spin:
        EXPECT_EQ(books.coins, 300);
        // The single spin has used up the 10 cents.
        EXPECT_EQ(books.cents, 0);
        EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x300") << "the prize is shown";
        EXPECT_EQ(TextOf("MyCash/num"), "$ 0.00");
        return;
      case Payment::GiftCard:
        EXPECT_FALSE(Sees(kForm) || Sees("SettleWidget"));
        // Fatal, because the next line reads the first withdrawal and an empty list has none.
        ASSERT_EQ(books.withdrawals.size(), 1u);
        EXPECT_EQ(books.withdrawals[0].kind, 4);
        return;
      case Payment::SignIn:
        EXPECT_EQ(books.coins, 1);
        EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
        return;
      case Payment::Slot:
      case Payment::Wheel:
        EXPECT_EQ(books.coins, 100);
        // The balance is known before the prize window has to be up, so the window gets ten
        // seconds of its own.
        EXPECT_TRUE(WaitUntil([&] { return Sees("BoxSettleView/Icon/get"); }, 10)) << "the prize is shown";
        EXPECT_EQ(TextOf("BoxSettleView/Icon/get"), "100");
        return;
    }
  }

  /// The first offer of the shop is hints; how many the player held before buying.
  static constexpr int kHint = 4;
  // Set by Reach for a purchase, and compared after it with the stock, which must have grown by 3.
  int hints = 0;
  /// Props of every kind that the player held, and that the books had granted, before a round whose prize is one.
  int props = 0, propsBooked = 0;
  // Adds up the stock of the props with ids 1 to kHint. The hint's id thus serves as the last id
  // too, so changing it for another shop offer would change this sum as well.
  [[nodiscard]] static int AllProps() {
    int all = 0;
    for (int id = 1; id <= kHint; ++id) all += HXGame::FindProp(id)->Stock();
    return all;
  }

  // Waits for the close button itself and not just for the window, as the press would otherwise
  // have nothing to hit. A failed wait ends this helper alone, and the caller goes on.
  void ClosePass() {
    ASSERT_TRUE(WaitUntil([this] { return Sees("PassView/m_Close"); }));
    Press("PassView/m_Close");
  }

  // Clears the level and stays until its prize window is up, unlike Pay, which clears the level
  // and leaves the outcome to the test.
  void WinLevel() {
    ClearLevel();
    ASSERT_TRUE(WaitUntil([this] { return Sees("PassView"); }));
    Wait(.3);
  }

  /// The requests of the payment that reached the server.
  [[nodiscard]] std::size_t Booked(const Request& request) const {
    // Counts arrivals since the journal was last cleared, whatever the server answered to them.
    // GET requests are left out, so the client's questions about a payment do not count as the
    // payment.
    std::size_t count = 0;
    for (const sandbox::Exchange& exchange : Server().Journal(request.path)) {
      count += exchange.method != "GET" && exchange.body.find(request.part) != std::string::npos;
    }
    return count;
  }
};

// The main check, run for each trip: the player taps again and again while the reply is missing,
// and still one request arrives and the screen agrees with the books.
TEST_P(RoughNetworkTest, APaymentWhoseReplyIsLostIsBookedOnceAndShownAsTheBooksHaveIt) {
  const auto [payment, fault, keptConnectionsDie] = GetParam();
  const Request request = RequestOf(payment);
  ASSERT_NO_FATAL_FAILURE(Reach(payment));
  // Set after Reach, so that the setup keeps its connections, and before the payment, which has to
  // cope with their loss.
  RoughNetwork().CloseEveryKeptConnection(keptConnectionsDie);
  RoughNetwork().Arm(fault, request.path);

  Pay(payment);
  // Within ten seconds of the client's learning that the reply is lost.
  Wait(fault == Fault::Hold ? kTimeout + 10 : 10);
  EXPECT_FALSE(Ledger::Inst().Busy());
  EXPECT_EQ(Booked(request), 1u);
  // Checked in all trips, also in those where no connection is made to die: the payment has to go
  // out on a fresh connection, because a reused one that breaks leaves it unclear whether the
  // request arrived.
  for (const FaultyNetwork::Passage& passage : RoughNetwork().Passages()) {
    EXPECT_FALSE(passage.kept && passage.path == request.path) << "a kept connection may die under it";
  }
  ExpectShown(payment);
  // Each holds for an empty list too, so no repeat at all is fine. Login and the /ab request may
  // be sent twice; a payment among the repeats fails the test.
  EXPECT_THAT(Repeated(), testing::Each(testing::AnyOf("POST /user/login", "POST /ab")));
}

/// The windows that stay up after they were told that their payment failed, against a server that books it late.
class BookedLateUntappedTest : public RoughNetworkTest {};

// Here nobody taps again. The window hears of a failure at 10 seconds, the server books at 12, and
// the window has to correct itself from what the client then learns.
TEST_P(BookedLateUntappedTest, AWindowToldThatItFailedShowsWhatTheBooksHoldOnceTheyAreKnown) {
  const Payment payment = GetParam().payment;
  const Request request = RequestOf(payment);
  ASSERT_NO_FATAL_FAILURE(Reach(payment));
  Server().BookLate(request.path, kLateSeconds, request.part);
  Tap(ButtonOf(payment));
  // Half a second past the client's timeout and 1.5 seconds before the booking, so the window has
  // heard of the failure while the books are still unchanged.
  Wait(kTimeout + .5);
  ASSERT_TRUE(Sees(ButtonOf(payment))) << "the window was told that it failed";

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 15));
  // Gives the window a second to follow after the ledger has settled.
  Wait(1);
  EXPECT_EQ(Booked(request), 1u);
  const sandbox::Statement books = Server().Books();
  switch (payment) {
    case Payment::Bet:
      EXPECT_TRUE(Sees("showbet/number")) << "the draw shows the ticket that the books hold";
      EXPECT_EQ(TextOf("MyCash/num"), "$ " + Cents(books.cents));
      return;
    // Just the cost is checked for a spin: its window is not required to show the prize this late.
    case Payment::Spin:
      EXPECT_EQ(TextOf("MyCash/num"), "$ " + Cents(books.cents)) << "the spin's cost, which the books took";
      return;
    case Payment::SignIn:
      EXPECT_FALSE(Sees("btnGet")) << "the day that the books paid is not offered again";
      EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
      return;
    case Payment::CashOut:
    case Payment::CoinsOut:
    // The three withdrawals first check the corrected toast, then fall through to the full
    // comparison that the shop uses.
    case Payment::GiftCard: EXPECT_EQ(Toast(), kSuccess); [[fallthrough]];
    case Payment::Shop:
      // Where a success would have put it, with no button left that pays again.
      return ExpectShown(payment);
    // A payment added to this suite without a case of its own fails here and does not pass
    // unchecked.
    default: FAIL() << "no window of its own to follow the books";
  }
}

// A redirect is an answer, so the payment counts as failed at once and not as in doubt: the client
// does not go through the withdrawal records, and a second press may pay straight away. This and
// the other TEST_F cases have no parameter, so they must not call GetParam.
TEST_F(RoughNetworkTest, ARedirectElsewhereTakesNoPaymentThereAndLeavesItToBeMadeAgain) {
  Reach(Payment::CashOut);
  RoughNetwork().Arm(Fault::Redirect, ServerNet::withdrawapply);
  // Counted before the press, because the launch or the cash-out page may have asked for the
  // records already.
  const std::size_t asked = Server().Journal(ServerNet::withdrawrecord).size();
  Press("withdrawBtn");
  EXPECT_THAT(RoughNetwork().Redirected(), IsEmpty());
  EXPECT_EQ(Server().Journal(ServerNet::withdrawrecord).size(), asked) << "the withdrawal sends nothing before it";
  EXPECT_EQ(Toast(), kFailure);
  EXPECT_THAT(Server().Books().withdrawals, IsEmpty());

  Press("withdrawBtn");
  EXPECT_EQ(Toast(), kSuccess);
  EXPECT_EQ(Server().Books().withdrawals.size(), 1u);
  ExpectShown(Payment::CashOut);
}

TEST_F(RoughNetworkTest, WhileTheServerCannotBeAskedNoPaymentGoesOutAndTheFiguresFollowOnceItCan) {
  Reach(Payment::CashOut);
  const Request request = RequestOf(Payment::CashOut);
  RoughNetwork().Arm(Fault::LoseReply, request.path);
  // The withdrawal does arrive, but the questions about it lose their replies as well, so the
  // client can neither confirm it nor rule it out until Disarm.
  RoughNetwork().Arm(Fault::LoseReply, ServerNet::withdrawrecord, "GET", 1000);
  Tap("withdrawBtn");
  EXPECT_TRUE(WaitUntil([&] { return Toast() == kFailure; }, kTimeout)) << "the window is the player's again";
  EXPECT_TRUE(Ledger::Inst().Busy());

  // Goes past whatever covers the button. The window is usable again while the ledger is still
  // busy, so holding this second payment back is the ledger's task.
  Get("withdrawBtn").Require<Button>().onClick();
  Wait(kTimeout);
  EXPECT_EQ(Booked(request), 1u) << "nothing goes out while the first is unknown";
  RoughNetwork().Disarm();
  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 30));
  EXPECT_EQ(Booked(request), 1u);
  EXPECT_EQ(Toast(), kSuccess) << "the window that was told it failed hears otherwise, and closes";
  ExpectShown(Payment::CashOut);
}

// Neither the payment nor the check after it gets an answer. The player must be released at the
// first timeout and must not have to sit through the second.
TEST_F(RoughNetworkTest, AServerThatNeverAnswersFailsThePaymentWhenTheOverlayEnds) {
  for (const Payment payment : {Payment::Bet, Payment::CashOut}) {
    SCOPED_TRACE(ButtonOf(payment));
    Reach(payment);
    // Taken for each payment in turn, since Reach launches the puzzle anew with another balance.
    const sandbox::Statement before = Server().Books();
    for (const char* method : {"POST", "GET"}) RoughNetwork().Arm(Fault::Withhold, "/", method, 1000);
    Tap(ButtonOf(payment));
    // This second and the 9.6 that follow allow 10.6 in all, just over the timeout of 10. A client
    // that first waited for a silent check would need about another 10 and miss it.
    Wait(1);
    if (payment == Payment::Bet) {
      EXPECT_THAT(TextOf("GameLoadingUI"), testing::StartsWith("Loading...")) << "the overlay is up";
    }
    // At the timeout, not after a check that is as silent.
    EXPECT_TRUE(WaitUntil([&] { return payment == Payment::Bet ? !Sees("GameLoadingUI") : Toast() == kFailure; },
                          kTimeout - .4));
    EXPECT_TRUE(Sees(ButtonOf(payment))) << "the window is the player's again";
    RoughNetwork().Disarm();
    // The ledger may go on asking for about a minute after the window is free, hence a limit far
    // above the overlay's.
    EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
    EXPECT_EQ(Server().Books().cents, before.cents) << "nothing reached the books";
    EXPECT_THAT(Server().Books().withdrawals, IsEmpty());
  }
}

TEST_F(RoughNetworkTest, APaymentHeldBehindOneInDoubtHasAnOverlayOfItsOwnAndIsAnsweredWhenItEnds) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 100, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
  Press("m_Raffle");
  // The bet stays in doubt for half a minute; the spin is tapped five seconds after it.
  Server().BookLate(kEnd, 30, R"("game":"raffle")");
  Tap("betbtn");
  Wait(5);
  Get("spinbtn").Require<Button>().onClick();
  // The bet is tapped at 0 seconds and the spin at 5, so the spin's overlay runs until 15. Now it
  // is 11, which leaves the 4 seconds shown; the bet's own overlay ended at 10. After another 4.5
  // seconds, at 15.5, the spin's must be gone, while the bet is not booked before 30.
  Wait(6);
  EXPECT_EQ(TextOf("GameLoadingUI"), "Loading...[4]") << "the spin's own seconds, past the bet's failure";
  Wait(4.5);
  EXPECT_FALSE(Sees("GameLoadingUI")) << "the spin is answered when its overlay ends, not a minute later";
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 0u) << "and was never sent";
  EXPECT_TRUE(Ledger::Inst().Busy()) << "the bet is still in doubt";

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 40));
  // A new tap is needed, as the held spin was answered as failed. The count of one below also
  // shows that the earlier tap was not sent after all once the bet had settled.
  Get("spinbtn").Require<Button>().onClick();
  Wait(1);
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 1u) << "the spin goes once it is tapped again";
  EXPECT_EQ(LoginUserInfo::Coins(), Server().Books().coins);
}

// A refusal settles the payment: nothing was booked, so there is nothing to look up, and the page
// must give back the cost that it had taken off.
TEST_F(RoughNetworkTest, ABetOrSpinThatTheServerRefusedIsNotLookedForAfterwards) {
  for (const Payment payment : {Payment::Bet, Payment::Spin}) {
    SCOPED_TRACE(ButtonOf(payment));
    Reach(payment);
    const Request request = RequestOf(payment);
    SetReplyHook(Sandbox::Refusing(request.path, request.part, 1001, "You have played many times today"));
    // The client's second look at a bet or spin would begin another round, so an unchanged count
    // shows that there was none.
    const std::size_t begun = Server().Journal("/game/event/begin").size();
    Tap(ButtonOf(payment));
    Wait(3);
    EXPECT_EQ(Server().Journal("/game/event/begin").size(), begun) << "the second look is for lost replies only";
    EXPECT_EQ(TextOf("MyCash/num"), "$ " + Cents(Server().Books().cents)) << "the cost is given back on the page";
    // Taken off before the next pass, whose Reach launches the puzzle again and should meet a
    // server that answers normally.
    SetReplyHook({});
  }
}

/// Each paying path against a slow server, which books the payment when the client has given up on it.
class BookedLateTest : public RoughNetworkTest {};

// The second tap falls at 10.5 seconds, after the failure at 10 and before the booking at 12. The
// client cannot yet find the first payment in the books then, so it has to remember by itself that
// one is open. This depends on kLateSeconds staying above kTimeout + .5.
TEST_P(BookedLateTest, IsBookedOnceThoughTappedAgainAtTheFailureAndShownAsTheBooksHaveIt) {
  const Payment payment = GetParam().payment;
  const Request request = RequestOf(payment);
  ASSERT_NO_FATAL_FAILURE(Reach(payment));
  Server().BookLate(request.path, kLateSeconds, request.part);
  if (payment == Payment::LevelPrize || payment == Payment::LevelProp) {
    ClearLevel();
  } else {
    Tap(ButtonOf(payment));
  }
  // Taken once the tap is done; the deadline for the screen below counts from here.
  const double tapped = Clock::Inst().RealTime();
  Wait(kTimeout + .5);
  // A prop moves no balance, so the books cannot tell it from none: it is given at once.
  if (!PaysAProp(payment)) {
    EXPECT_TRUE(Ledger::Inst().Busy()) << "a reply that never came leaves the payment in doubt";
  }
  // The player does as the failure says, before the server has booked the first.
  if (ButtonOf(payment) && Sees(ButtonOf(payment))) Get(ButtonOf(payment)).Require<Button>().onClick();

  // The screen follows the books within 15 s of the booking.
  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 15));
  // Waits until 27 seconds after the tap, that is 12 for the booking and 15 for the screen. If the
  // ledger is free at 14, 13 seconds remain, in which a late duplicate would still arrive and be
  // counted. The max keeps the wait from turning negative when the time has already passed.
  Wait(std::max(0., tapped + kLateSeconds + 15 - Clock::Inst().RealTime()));
  EXPECT_EQ(Booked(request), 1u);
  if (PaysAProp(payment)) {
    // The gain is taken from the books and not from a fixed number: what the player holds must
    // have grown by just as much as the server granted.
    EXPECT_EQ(AllProps(), props + Server().Books().props - propsBooked) << "the props that the books granted, once";
    return;
  }
  if (payment != Payment::LevelPrize && payment != Payment::Doubling) return ExpectShown(payment);
  // Their windows have gone on; what stays is the prize, in the books and on the HUD.
  const sandbox::Statement books = Server().Books();
  EXPECT_EQ(books.coins, payment == Payment::LevelPrize ? 1120 : 1240);
  EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
  // The window may still cover the HUD or have closed, so its text is compared only if it can be
  // seen.
  if (Sees("m_GoldTxt")) {
    EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
  }
  EXPECT_THAT(Repeated(), testing::Each(testing::AnyOf("POST /user/login", "POST /ab")));
}

// Calls the round directly, without a window. When the reply is lost, the client has to piece the
// result together from the books, and the order of its balances counts: the last one is taken as
// the prize's own, here 7000 + 60 = 7060 coins.
TEST_F(RoughNetworkTest, ABookedRoundWhoseReplyWasLostNamesThePrizesOwnBalanceLast) {
  LaunchPuzzle(SaveAtLevel(3), Player(7000, 1250, R"("rounds": {"daverevi": {"prizes": [{"coins": 60}]}})"));
  RoughNetwork().Arm(Fault::LoseReply, kEnd);
  // Stays empty until the callback has run, which tells no answer from an answer that failed.
  std::optional<ExcitationRewardRes> settled;
  ServerNet::Inst().EndGame("daverevi", [&](const ExcitationRewardRes& res) { settled = res; });
  ASSERT_TRUE(WaitUntil([&] { return settled.has_value(); }, 10));
  ASSERT_TRUE(settled->Succeeded());
  ASSERT_FALSE(settled->data.adv.balances.empty());
  EXPECT_EQ(settled->data.adv.balances.back().Type(), eCurrencyType::COIN) << "the window shows it beside the prize";
  EXPECT_EQ(settled->data.adv.balances.back().Amount(), 7060);
  EXPECT_EQ(settled->data.adv.FirstReward().Amount(), 60);
}

TEST_F(RoughNetworkTest, ALevelPrizeBookedAfterALostReplyOffersTheMultipleThatTheDoublingPays) {
  Reach(Payment::LevelPrize);
  // This first win goes over a network without a fault. The second one loses its reply, and its
  // window must still offer the doubling with the right multiple.
  WinLevel();
  ClosePass();
  RoughNetwork().Arm(Fault::LoseReply, kEnd);
  WinLevel();
  EXPECT_EQ(TextOf("PassView/m_Num"), "+120");
  EXPECT_EQ(TextOf("PassView/m_DoubleText"), "x2");
}

TEST_F(RoughNetworkTest, APurchaseThatNeverArrivedIsNotTakenForBookedWhenTheServerMovedCoinsBeforeItWentOut) {
  ASSERT_NO_FATAL_FAILURE(Reach(Payment::Shop));
  // Another device spends as much, unheard of by this one.
  Server().GrantCoins(-400);
  RoughNetwork().Arm(Fault::Drop, RequestOf(Payment::Shop).path);
  Tap("m_Buy");
  Wait(1);
  EXPECT_TRUE(Ledger::Inst().Busy()) << "a request that went out unanswered may have arrived";

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
  EXPECT_EQ(Booked(RequestOf(Payment::Shop)), 0u);
  EXPECT_EQ(Server().Books().coins, 720);
  EXPECT_EQ(HXGame::FindProp(kHint)->Stock(), hints) << "nothing is handed over for nothing";
  EXPECT_FALSE(Sees("m_Get"));
  EXPECT_EQ(LoginUserInfo::Coins(), 720);
}

TEST_F(RoughNetworkTest, ADoubledPropToldThatItFailedAndTappedAgainIsCreditedOnce) {
  ASSERT_NO_FATAL_FAILURE(Reach(Payment::DoubledProp));
  const Request request = RequestOf(Payment::DoubledProp);
  // The books cannot be asked until the window has been told that it failed and the player has tapped again.
  SetReplyHook(Sandbox::CappedHistory(0, 7));
  RoughNetwork().Arm(Fault::Hold, request.path);
  Tap("m_Double");
  // Up to 40 seconds, because the doubling goes out after its video.
  ASSERT_TRUE(WaitUntil([&] { return Booked(request) == 1; }, 40));
  // Both conditions are needed: the window offers the doubling again while the ledger still has it
  // open, which is the state in which a second tap could pay twice.
  ASSERT_TRUE(WaitUntil([this] { return Ledger::Inst().InDoubt() == 1 && Sees("PassView/m_Double"); }, 15));
  Tap("m_Double");
  Wait(8);
  SetReplyHook({});

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 30));
  EXPECT_EQ(Booked(request), 1u) << "the second tap is the same doubling";
  // The level's 2 props and the doubling's 2; a second doubling would push the count beyond 4.
  EXPECT_EQ(Server().Books().props, propsBooked + 4);
  EXPECT_EQ(AllProps(), props + 4) << "the window that heard the success credits it, and nothing else does";
}

// A gift card changes no balance, so the books' figures tell nothing of the prize. It has to reach
// the window in another way, and be good for a withdrawal afterwards.
TEST_F(RoughNetworkTest, AGiftCardWonOnASpinWhoseReplyIsLostIsShownAndCanBeCashedOut) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 10, R"("rounds": {"spin": {"prizes": [{"giftCard": true}]}})"));
  Press("m_Raffle");
  RoughNetwork().Arm(Fault::LoseReply, kEnd);
  Tap("spinbtn");
  ASSERT_TRUE(WaitUntil([&] { return Sees("SettleWidget"); }, 15)) << "the prize that the books cannot show";
  Wait(.6);
  EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x1");
  EXPECT_EQ(TextOf("SettleWidget/mBtnTxt"), "Claim") << "a gift card is not doubled";
  Press("mClaimBtn");
  Press("CashCard");
  Fill(kMail, kMail);
  Press("withdrawBtn");
  EXPECT_EQ(Toast(), kSuccess);
  const sandbox::Statement books = Server().Books();
  ASSERT_EQ(books.withdrawals.size(), 1u);
  EXPECT_EQ(books.withdrawals[0].kind, 4);
  // The account's 10 cents pay for one spin, and looking for its prize must not have sent another.
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 1u);
}

/// A payment booked with its reply held, while the server moves the same currency by its own hand.
class MovedMeanwhileTest : public RoughNetworkTest {
 protected:
  // Taps the payment, lets the server book it while the reply is held, and then moves coins. The
  // client thus finds a balance that fits neither a booked payment nor a missing one, and has to
  // judge by something else.
  void PayWhileTheServerMoves(Payment payment, std::int64_t coins) {
    const Request request = RequestOf(payment);
    RoughNetwork().Arm(Fault::Hold, request.path);
    Tap(ButtonOf(payment));
    // The coins may move only after the payment has arrived; moved earlier, they would make this
    // the case of a balance changed before the request.
    ASSERT_TRUE(WaitUntil([&] { return Booked(request) == 1; }, 40));
    Server().GrantCoins(coins);
    EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
    EXPECT_EQ(LoginUserInfo::Coins(), Server().Books().coins) << "the HUD follows the books";
  }
  void BuyWhileTheServerMoves(std::int64_t coins) {
    ASSERT_NO_FATAL_FAILURE(Reach(Payment::Shop));
    ASSERT_NO_FATAL_FAILURE(PayWhileTheServerMoves(Payment::Shop, coins));
    // 500 coins earned elsewhere give 1220, and 100 spent elsewhere give 620. The goods are due in
    // both cases.
    EXPECT_EQ(Server().Books().coins, 720 + coins);
    EXPECT_TRUE(Sees("m_Get")) << "the purchase is shown";
    EXPECT_EQ(HXGame::FindProp(kHint)->Stock(), hints + 3) << "the player who paid gets the goods";
  }
};

TEST_F(MovedMeanwhileTest, APurchaseBookedWhileAnotherDeviceEarnsHandsOverItsGoods) { BuyWhileTheServerMoves(500); }

TEST_F(MovedMeanwhileTest, APurchaseBookedWhileAnotherDeviceSpendsHandsOverItsGoods) { BuyWhileTheServerMoves(-100); }

TEST_F(MovedMeanwhileTest, ADoublingBookedWhileTheServerMovesCoinsIsShownAndNotOfferedAgain) {
  ASSERT_NO_FATAL_FAILURE(Reach(Payment::Doubling));
  ASSERT_NO_FATAL_FAILURE(PayWhileTheServerMoves(Payment::Doubling, 500));
  // 1000 coins, 240 for the doubled prize and the 500 that the server added.
  EXPECT_EQ(Server().Books().coins, 1740);
  EXPECT_EQ(TextOf("PassView/m_Num"), "+240") << "what the doubling paid, not what the server moved";
  EXPECT_FALSE(Sees("m_Double")) << "no second doubling is offered";
}

/// A second withdrawal of the same amount and method never reaches the server, on an account whose history the client
/// has never opened.
class SecondCashOutTest : public RoughNetworkTest {
 protected:
  // Makes one cash-out that succeeds and a second, equal one that the server does not book. The
  // first one's record matches the second in amount and method, so the client must not take it for
  // proof that the second went through.
  void CashOutTwiceTheSecondKeptFromTheServer(int earlier, Fault kept = Fault::Drop) {
    LaunchPuzzle(SaveAtLevel(3), Player(9000, 3100, R"("withdraw": {"cash": {"first": {"cents": 30, "times": 0}}})"));
    if (earlier > 0) {
      // These records have the same amount and method as the cash-outs below, but are dated
      // further back: 6000 of them are dated from 6060 seconds ago.
      Server().BookWithdrawals({.kind = 0,
                                .asset = 8,
                                .cents = 30,
                                .method = "Paypal",
                                .time = Clock::Inst().WorldUtcNowMs() / 1000 - earlier - 60},
                               earlier);
    }
    // Counted after the earlier records are booked, so that the expected growth is the first
    // cash-out alone.
    const std::size_t before = Server().Books().withdrawals.size();
    Press("m_CashBtn");
    Press("CashCard");
    Fill(kMail, kMail);
    Press("withdrawBtn");
    ASSERT_EQ(Toast(), kSuccess);
    Wait(1);

    RoughNetwork().Arm(kept, ServerNet::withdrawapply);
    Press("CashCard");
    Fill(kMail, kMail);
    Tap("withdrawBtn");
    EXPECT_TRUE(WaitUntil([&] { return Toast() == kFailure; }, 15)) << "told that it failed";
    EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70)) << "settled within about a minute";
    // The failure was seen above; this makes sure that settling the doubt has not turned it into a
    // success afterwards.
    EXPECT_NE(Toast(), kSuccess);
    EXPECT_EQ(Server().Books().withdrawals.size(), before + 1);
    EXPECT_TRUE(Sees(kForm)) << "the form stays for another try";
    EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), Server().Books().cents);
  }
};

TEST_F(SecondCashOutTest, IsToldFailedNotTakenForTheFirst) {
  for (const Fault kept : {Fault::Drop, Fault::Withhold}) {
    SCOPED_TRACE(kept == Fault::Drop ? "dropped" : "withheld");
    ASSERT_NO_FATAL_FAILURE(CashOutTwiceTheSecondKeptFromTheServer(0, kept));
    // Ends the app, so that the next fault starts from a new launch.
    Quit();
  }
}

TEST_F(SecondCashOutTest, IsToldFailedOnAnAccountWithSixThousandEarlierRecords) {
  CashOutTwiceTheSecondKeptFromTheServer(6000);
}

TEST_F(RoughNetworkTest, ACashOutInDoubtIsToldByAHistoryLongerThanTheClientReads) {
  LaunchPuzzle(SaveAtLevel(3), Player(9000, 3100, R"("withdraw": {"cash": {"first": {"cents": 30, "times": 0}}})"));
  // So many records that the client does not read to their end, yet the one in question must be
  // found, and the doubt must not outlive the test.
  constexpr int kEarlier = 100'000;
  Server().BookWithdrawals({.kind = 0,
                            .asset = 8,
                            .cents = 30,
                            .method = "Paypal",
                            .time = Clock::Inst().WorldUtcNowMs() / 1000 - 2 * kEarlier},
                           kEarlier);
  RoughNetwork().Arm(Fault::LoseReply, ServerNet::withdrawapply);
  Press("m_CashBtn");
  Press("CashCard");
  Fill(kMail, kMail);
  Tap("withdrawBtn");
  // Told at once, or late where building so long a reply outlasts the overlay.
  EXPECT_TRUE(WaitUntil([&] { return Toast() == kSuccess; }, 70));
  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 10));
  EXPECT_EQ(Ledger::Inst().InDoubt(), 0u) << "nothing is left to hold later payments or the next run";
  EXPECT_EQ(Server().Books().withdrawals.size(), kEarlier + 1u);
  EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), Server().Books().cents);
}

// The open payment has to outlive the app: the ledger holds one in doubt when the app quits, and
// the next run looks it up and tells the player.
TEST_F(RoughNetworkTest, ACashOutFoundBookedAfterARestartSaysSo) {
  ASSERT_NO_FATAL_FAILURE(Reach(Payment::CashOut));
  // The books cannot be asked before the app ends.
  SetReplyHook(Sandbox::CappedHistory(0, 7));
  RoughNetwork().Arm(Fault::LoseReply, ServerNet::withdrawapply);
  Tap("withdrawBtn");
  Wait(1);
  ASSERT_EQ(Ledger::Inst().InDoubt(), 1u);
  Quit();

  // Cleared before the launch, so that the new run can read the history.
  SetReplyHook({});
  Launch();
  EXPECT_TRUE(WaitUntil([&] { return Toast() == kSuccess; }, 15)) << "the late text of the booked cash-out";
  EXPECT_EQ(Ledger::Inst().InDoubt(), 0u);
  EXPECT_EQ(Server().Books().withdrawals.size(), 1u);
}

// Here the doubling is lost on its way and the server adds coins of its own. The client sees a
// balance that has grown and must not credit the growth to the doubling.
TEST_F(RoughNetworkTest, ADoublingThatNeverArrivedIsNotTakenForBookedWhenTheServerMovesCoinsItself) {
  ASSERT_NO_FATAL_FAILURE(Reach(Payment::Doubling));
  const Request request = RequestOf(Payment::Doubling);
  RoughNetwork().Arm(Fault::Drop, request.path);
  Tap("m_Double");
  ASSERT_TRUE(WaitUntil([] { return Ledger::Inst().Busy(); }, 40)) << "the doubling goes out after its video";
  Wait(1);
  Server().GrantCoins(500);

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
  EXPECT_EQ(Booked(request), 0u);
  // 1120 after the level's prize and 500 from the server. Taken for the doubling, the growth would
  // be shown with the prize as 120 + 500 = +620.
  EXPECT_EQ(Server().Books().coins, 1620);
  EXPECT_EQ(LoginUserInfo::Coins(), 1620) << "the HUD follows the books";
  EXPECT_NE(TextOf("PassView/m_Num"), "+620") << "the server's own coins are not shown as the doubling";
}

TEST_F(RoughNetworkTest, TwoPaymentsAtOnceGoOneAfterTheOtherAndBothAreShownAsBooked) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 100, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
  Press("m_Raffle");
  // The bet's reply is slow, though well within the time that a payment held behind it waits; the spin's, sent once the
  // bet is answered, is lost.
  Server().BookLate(kEnd, 2, R"("game":"raffle")");
  RoughNetwork().Arm(Fault::LoseReply, kEnd, "POST", 2);
  Tap("betbtn");
  // Tapped past the bet's overlay while the bet is unanswered, so the ledger has to hold the spin
  // back and send it once the bet is settled.
  Get("spinbtn").Require<Button>().onClick();
  Wait(1);
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 0u) << "the spin waits for the bet";

  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 20));
  EXPECT_TRUE(WaitUntil([&] { return Sees("SettleWidget/mNumber"); }, 10));
  EXPECT_EQ(Booked(RequestOf(Payment::Bet)), 1u);
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 1u);
  const sandbox::Statement books = Server().Books();
  EXPECT_EQ(books.coins, 300);
  EXPECT_TRUE(Sees("showbet/number")) << "the ticket is shown";
  EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x300") << "the prize is shown";
  EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
  // The bet takes 5 cents and the spin 10, so of the 100 there are 85 left on both sides.
  EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), books.cents);
}

TEST_F(RoughNetworkTest, AWithdrawalIsToldByItsOwnRecordInACappedHistory) {
  // Thirty earlier records of the same amount and method, of which the history lists the latest twenty.
  LaunchPuzzle(SaveAtLevel(3), Player(9000, 3100, R"("withdraw": {"cash": {"first": {"cents": 30, "times": 0}}})"));
  // With 30 records behind a list of 20, the list is as long after the next withdrawal as before
  // it. Counting entries tells nothing; the client has to recognise the new record itself.
  SetReplyHook(Sandbox::CappedHistory(20));
  Press("m_CashBtn");
  for (int earlier = 0; earlier < 30; ++earlier) {
    Press("CashCard");
    Fill(kMail, kMail);
    Press("withdrawBtn");
    ASSERT_EQ(Toast(), kSuccess);
    // Keeps the records more than two seconds apart.
    Wait(2.1);
  }
  // Puts two minutes between the last earlier record and the withdrawal whose reply is lost.
  Wait(120);
  RoughNetwork().Arm(Fault::LoseReply, ServerNet::withdrawapply);
  Press("CashCard");
  Fill(kMail, kMail);
  Tap("withdrawBtn");
  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 10));
  // The 30 earlier ones and this one, booked once.
  EXPECT_EQ(Server().Books().withdrawals.size(), 31u);
  EXPECT_FALSE(Sees(kForm)) << "the booked withdrawal is answered as such";
  EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), Server().Books().cents);
}

/// The device's clock is set hours apart from the world's before the app starts, and so before the login, when the
/// client can only guess the server's zone from it. A first cash-out's record tells the zone; then a second of the same
/// amount is kept from the server, and after a restart a third one's reply is lost.
class ClockApartTest : public RoughNetworkTest {
 protected:
  // Shifts the device's clock after the base class has prepared the app and before the app starts,
  // so the whole run sees the shifted time.
  void BeforeStart(app::App& app) override {
    RoughNetworkTest::BeforeStart(app);
    Clock::Inst().SetDeviceClock(ahead);
  }
  // Makes one cash-out, with a fault if one is given, and waits until it has settled. The fault is
  // armed right before the tap, when the form is already filled in.
  void CashOut(std::optional<Fault> fault) {
    Press("CashCard");
    Fill(kMail, kMail);
    if (fault) RoughNetwork().Arm(*fault, ServerNet::withdrawapply);
    Tap("withdrawBtn");
    EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 70));
    Wait(1);
  }
  void CashOutsAreJudgedByTheZoneThatTheRecordsTell() {
    LaunchPuzzle(SaveAtLevel(3), Player(9000, 3100, R"("withdraw": {"cash": {"first": {"cents": 30, "times": 0}}})"));
    Press("m_CashBtn");
    CashOut(std::nullopt);
    ASSERT_EQ(Server().Books().withdrawals.size(), 1u);

    // Withheld, so it leaves no record. The first cash-out's equal record lies close to it in
    // time, and with the zone misjudged it could pass for this one.
    CashOut(Fault::Withhold);
    EXPECT_EQ(Server().Books().withdrawals.size(), 1u);
    EXPECT_TRUE(Sees(kForm)) << "the second is told failed, not taken for booked by the first one's record";
    EXPECT_NE(Toast(), kSuccess);
    Quit();

    // A new run has to know the zone from the one before. The board and the login are awaited,
    // since the cash-out page is opened right after.
    Launch();
    AwaitBoard();
    AwaitLogin();
    Press("m_CashBtn");
    CashOut(Fault::LoseReply);
    EXPECT_EQ(Server().Books().withdrawals.size(), 2u);
    EXPECT_EQ(Toast(), kSuccess) << "the booked one is answered as such by the zone that the last run learned";
    EXPECT_FALSE(Sees(kForm));
    EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), Server().Books().cents);
  }
  // In seconds, negative for a clock that runs behind. Set it before LaunchPuzzle, because
  // BeforeStart reads it.
  double ahead = 0;
};

TEST_F(ClockApartTest, CashOutsInDoubtAreToldByTheirRecordsWithTheDevicesClockAhead) {
  ahead = 3 * 3600;
  CashOutsAreJudgedByTheZoneThatTheRecordsTell();
}

TEST_F(ClockApartTest, CashOutsInDoubtAreToldByTheirRecordsWithTheDevicesClockBehind) {
  ahead = -5 * 3600;
  CashOutsAreJudgedByTheZoneThatTheRecordsTell();
}

TEST_F(ClockApartTest, ACashOutInDoubtIsToldByItsRecordAcrossTheServersChangeToSummerTime) {
  // Half an hour before New York springs ahead, in 2024.
  constexpr std::int64_t kSprings = 1'710'054'000;
  // The wall clock takes milliseconds, hence the factor of 1000. Both this and the offset below
  // have to be set before the launch.
  application.wallClockMs = (kSprings - 1800) * 1000;
  // The server's offset goes from -18000 to -14400 seconds at the change, so a record's time read
  // with the wrong one is an hour off.
  options.sandboxUtcOffset = [](std::int64_t now) { return (now < kSprings ? -5 : -4) * 3600; };
  ahead = 3 * 3600;
  LaunchPuzzle(SaveAtLevel(3), Player(9000, 3100, R"("withdraw": {"cash": {"first": {"cents": 30, "times": 0}}})"));
  Press("m_CashBtn");
  CashOut(std::nullopt);
  Press("backObj");
  // The start was 1800 seconds before the change, so this carries the app across it.
  Background(1800);
  // A round's reply tells the server's new time of day.
  ServerNet::Inst().BeginGame("daverevi", [](const ExcitationRewardRes&) {});
  Wait(1);

  Press("m_CashBtn");
  CashOut(Fault::LoseReply);
  EXPECT_EQ(Server().Books().withdrawals.size(), 2u);
  EXPECT_EQ(Toast(), kSuccess) << "dated on the server's clock as it was at the login";
}

/// A history that is refused, or one that cannot be read (the trip's second flag).
class UnhelpfulHistoryTest : public RoughNetworkTest {
 protected:
  // Builds the reply hook for either kind. The unreadable history is 1024 opening brackets, which
  // never close and so are no valid JSON; for other requests the hook returns nothing and leaves
  // them alone.
  static sandbox::ReplyHook Unhelpful(bool unreadable) {
    if (!unreadable) return Sandbox::CappedHistory(20, 7);
    return [](const sandbox::Exchange& exchange) -> std::optional<std::string> {
      if (exchange.method != "GET" || exchange.path != ServerNet::withdrawrecord) return std::nullopt;
      return std::string(1 << 10, '[');
    };
  }
};

// Busy and InDoubt part ways here. After half a minute the ledger stops holding other payments
// back, but it still keeps the unresolved spin, on disk as well.
TEST_P(UnhelpfulHistoryTest, HoldsPaymentsForHalfAMinuteAtMost) {
  LaunchPuzzle(SaveAtLevel(3), Player(0, 100, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
  Press("m_Raffle");
  SetReplyHook(Unhelpful(GetParam().keptConnectionsDie));
  RoughNetwork().Arm(Fault::LoseReply, kEnd);
  Tap("spinbtn");
  EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 32)) << "the others go again";
  EXPECT_EQ(Ledger::Inst().InDoubt(), 1u) << "it stays in doubt";
  EXPECT_TRUE(Files::Exists(Files::InDataFolder(Ledger::kFile)));

  // A second spin is sent, and its reply carries the balances.
  SetReplyHook({});
  Wait(5);
  Get("spinbtn").Require<Button>().onClick();
  Wait(1);
  // Two is right this time: the second spin is a new payment, made after the ledger had let go,
  // and not a repeat of the first.
  EXPECT_EQ(Booked(RequestOf(Payment::Spin)), 2u);
  EXPECT_NE(Toast(), "Network error,please check your network connection");
  EXPECT_EQ(LoginUserInfo::Coins(), Server().Books().coins);
}

// The console's command causes the same loss as arming the fault in code: the bet is booked, its
// reply is gone, and the client asks the history once.
TEST_F(RoughNetworkTest, TheDriverLosesTheNextReplyAfterTheServerHasActed) {
  Reach(Payment::Bet);
  EXPECT_EQ(Console(*this).Execute("net lose"), R"({"ok":true})");
  Tap("betbtn");
  Wait(1);
  EXPECT_THAT(Server().Journal(ServerNet::withdrawrecord), testing::SizeIs(1)) << "the client asked what was booked";
  EXPECT_EQ(Booked(RequestOf(Payment::Bet)), 1u);
  ExpectShown(Payment::Bet);
}

// Builds the test's name, such as CoinsOutLostAmidDyingConnections for a lost coins payout with
// dying connections. Whatever is not Hold counts as Lost, Fault::None too, and the suites for late
// bookings rely on that.
std::string NameOf(const testing::TestParamInfo<Trip>& trip) {
  // Listed in the order of the Payment values, which index it.
  constexpr const char* kNames[] = {"LevelPrize", "Doubling", "Shop", "CashOut", "CoinsOut",  "Bet",        "Spin",
                                    "GiftCard",   "SignIn",   "Slot", "Wheel",   "LevelProp", "DoubledProp"};
  return fmt::format("{}{}{}", kNames[static_cast<int>(trip.param.payment)],
                     trip.param.fault == Fault::Hold ? "Held" : "Lost",
                     trip.param.keptConnectionsDie ? "AmidDyingConnections" : "");
}

// Three trips for each of the 13 payments, 39 in all. Dying connections are combined with a lost
// reply and not with a held one.
std::vector<Trip> Trips() {
  std::vector<Trip> trips;
  for (const Payment payment : {Payment::LevelPrize, Payment::Doubling, Payment::Shop, Payment::CashOut,
                                Payment::CoinsOut, Payment::Bet, Payment::Spin, Payment::GiftCard, Payment::SignIn,
                                Payment::Slot, Payment::Wheel, Payment::LevelProp, Payment::DoubledProp}) {
    trips.push_back({payment, Fault::LoseReply, false});
    trips.push_back({payment, Fault::LoseReply, true});
    trips.push_back({payment, Fault::Hold, false});
  }
  return trips;
}

// Names must be unique within a suite, and NameOf ensures it by using payment, fault and flag. The
// prefix is left empty, so the suite goes by the fixture's name.
INSTANTIATE_TEST_SUITE_P(, RoughNetworkTest, testing::ValuesIn(Trips()), NameOf);
// The test reads the flag alone; the payment and the fault just fill the trip.
INSTANTIATE_TEST_SUITE_P(, UnhelpfulHistoryTest,
                         testing::Values(Trip{Payment::Spin, Fault::None, false},
                                         Trip{Payment::Spin, Fault::None, true}),
                         [](const auto& trip) { return trip.param.keptConnectionsDie ? "Unreadable" : "Refused"; });

// Picks the held trips because there is exactly one for each payment, and replaces their fault
// with none, so each payment occurs once.
std::vector<Trip> LateTrips() {
  std::vector<Trip> trips;
  for (const Trip& trip : Trips()) {
    if (trip.fault == Fault::Hold) trips.push_back({trip.payment, Fault::None, false});
  }
  return trips;
}

// NameOf gives BetLost for a trip without a fault, and cutting it at Lost leaves Bet.
INSTANTIATE_TEST_SUITE_P(, BookedLateTest, testing::ValuesIn(LateTrips()),
                         [](const auto& trip) { return NameOf(trip).substr(0, NameOf(trip).find("Lost")); });

// Lists just the payments that the test's switch handles; others would end in its default and
// fail.
INSTANTIATE_TEST_SUITE_P(
    , BookedLateUntappedTest,
    testing::Values(Trip{Payment::Bet, Fault::None, false}, Trip{Payment::Spin, Fault::None, false},
                    Trip{Payment::SignIn, Fault::None, false}, Trip{Payment::Shop, Fault::None, false},
                    Trip{Payment::CashOut, Fault::None, false}, Trip{Payment::CoinsOut, Fault::None, false},
                    Trip{Payment::GiftCard, Fault::None, false}),
    [](const auto& trip) { return NameOf(trip).substr(0, NameOf(trip).find("Lost")); });

}  // namespace
}  // namespace test
