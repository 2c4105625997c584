#include "engine/drive/Console.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/LostReplies.h"
#include "tests/sdk/cashout/withdraw/WithdrawTest.h"

namespace test {
namespace {

using Fault = FaultyNetwork::Fault;
using testing::IsEmpty;

constexpr const char* kEnd = "/game/event/end";
constexpr const char* kLevelPrize = "sxtcpqrg__jlyd";
constexpr const char* kSuccess = "Successfully,Please wait 7 working days.";
constexpr const char* kFailure = "Fail,please try again later.";
/// The client gives up on a held reply after this long, and then asks.
constexpr double kTimeout = 10;

/// Every way from a tap to a request that moves money.
enum class Payment { LevelPrize, Doubling, Shop, CashOut, CoinsOut, Bet, Spin, GiftCard, SignIn };

struct Trip {
  Payment payment;
  Fault fault;
  /// Besides, every connection that the client keeps dies under its next request.
  bool keptConnectionsDie;
};

std::string Cents(std::int64_t cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

/// The puzzle against its sandbox through a faulty network. Each trip loses, or holds, the reply to one payment, and
/// then compares what the player sees with the books.
class RoughNetworkTest : public WithdrawTest, public testing::WithParamInterface<Trip> {
 protected:
  RoughNetworkTest() { RoughNetwork(); }

  /// The request that moves the money: its path, and a piece of its body that tells it from others.
  struct Request {
    std::string path, part;
  };

  [[nodiscard]] static Request RequestOf(Payment payment) {
    switch (payment) {
      case Payment::LevelPrize: return {kEnd, kLevelPrize};
      case Payment::Doubling: return {fmt::format("/game/{}/doubled", kLevelPrize), ""};
      case Payment::Shop: return {"/zhanghu/jiaoyi", ""};
      case Payment::CashOut:
      case Payment::CoinsOut: return {ServerNet::withdrawapply, "zhifufangshi"};
      case Payment::Bet: return {kEnd, R"("game":"raffle")"};
      case Payment::Spin: return {kEnd, R"("game":"spin")"};
      case Payment::GiftCard: return {ServerNet::withdrawfixed, ""};
      case Payment::SignIn: return {kEnd, R"("game":"checkin")"};
    }
    return {};
  }

  /// Plays up to the tap that pays.
  void Reach(Payment payment) {
    switch (payment) {
      case Payment::LevelPrize:
      case Payment::Doubling:
      case Payment::Shop:
        LaunchPuzzle(SaveAtLevel(2), R"({"player": {"rewardUser": false, "coins": 1000},
            "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"coins": 120}]}}})");
        if (payment == Payment::LevelPrize) return;
        WinLevel();
        if (payment == Payment::Doubling) return;
        ClosePass();
        Press("m_Shop");
        Press("m_BuyBtn");
        return;
      case Payment::CashOut:
      case Payment::CoinsOut:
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
        LaunchPuzzle(SaveAtLevel(3), Player(0, 10, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
        Press("m_Raffle");
        return;
      case Payment::GiftCard:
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
        LaunchPuzzle(SaveAtLevel(1), R"({"player": {"rewardUser": false}, "entrances": {"SignIn": true},
            "rounds": {"checkin": {"doubled": 0, "prizes": [{"coins": 1}, {"coins": 2}, {"coins": 3}]}}})");
        Press("m_7Days");
        return;
    }
  }

  /// The button that pays; tapped once, and then again while the outcome is unknown.
  [[nodiscard]] static const char* ButtonOf(Payment payment) {
    switch (payment) {
      case Payment::LevelPrize: return nullptr;
      case Payment::Doubling: return "m_Double";
      case Payment::Shop: return "m_Buy";
      case Payment::CashOut:
      case Payment::CoinsOut:
      case Payment::GiftCard: return "withdrawBtn";
      case Payment::Bet: return "betbtn";
      case Payment::Spin: return "spinbtn";
      case Payment::SignIn: return "btnGet";
    }
    return nullptr;
  }

  void Pay(Payment payment) {
    if (payment == Payment::LevelPrize) return ClearLevel();
    Tap(ButtonOf(payment));
    // Again while the outcome is unknown, past the overlay that covers it: only the client may keep a second request
    // from going out.
    const auto again = [&] {
      if (Sees(ButtonOf(payment))) Get(ButtonOf(payment)).Require<Button>().onClick();
    };
    again();
    Wait(kFrameSeconds);
    for (; LostReplies::Inst().Checking(); Wait(kFrameSeconds)) again();
  }

  /// What the screen shows agrees with the books.
  void ExpectShown(Payment payment) {
    const sandbox::Statement books = Server().Books();
    EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
    EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), books.cents);
    switch (payment) {
      case Payment::LevelPrize:
        EXPECT_EQ(TextOf("PassView/m_Num"), "+120");
        ClosePass();
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        EXPECT_EQ(books.coins, 1120);
        return;
      case Payment::Doubling:
        EXPECT_EQ(TextOf("PassView/m_Num"), "+240");
        Press("m_Claim");
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        EXPECT_EQ(books.coins, 1240);
        return;
      case Payment::Shop:
        EXPECT_EQ(books.coins, 720);
        EXPECT_TRUE(Sees("m_Get")) << "the prop that was paid for is handed over";
        Press("m_Get");
        Press("m_CloseBtn");
        EXPECT_EQ(TextOf("m_GoldTxt"), std::to_string(books.coins));
        return;
      case Payment::CashOut:
      case Payment::CoinsOut:
        EXPECT_FALSE(Sees(kForm));
        EXPECT_EQ(books.withdrawals.size(), 1u);
        EXPECT_EQ(TextOf("balancePanel/amountText"), payment == Payment::CashOut ? "$ 12" : "$ 12.5");
        Press("backObj");
        EXPECT_EQ(TextOf("MainView/m_GoldTxt"), std::to_string(books.coins));
        EXPECT_EQ(TextOf("MainView/m_CashTxt"), Cents(books.cents));
        return;
      case Payment::Bet:
        EXPECT_EQ(books.cents, 95);
        EXPECT_TRUE(Sees("showbet/number")) << "the ticket is shown";
        EXPECT_EQ(TextOf("MyCash/num"), "$ " + Cents(books.cents));
        return;
      case Payment::Spin:
        EXPECT_EQ(books.coins, 300);
        EXPECT_EQ(books.cents, 0);
        EXPECT_EQ(TextOf("SettleWidget/mNumber"), "x300") << "the prize is shown";
        EXPECT_EQ(TextOf("MyCash/num"), "$ 0.00");
        return;
      case Payment::GiftCard:
        EXPECT_FALSE(Sees(kForm) || Sees("SettleWidget"));
        ASSERT_EQ(books.withdrawals.size(), 1u);
        EXPECT_EQ(books.withdrawals[0].kind, 4);
        return;
      case Payment::SignIn:
        EXPECT_EQ(books.coins, 1);
        EXPECT_EQ(QBSDK::SignIn::HasSignInDays(), 1);
        return;
    }
  }

  void ClosePass() {
    ASSERT_TRUE(WaitUntil([this] { return Sees("PassView/m_Close"); }));
    Press("PassView/m_Close");
  }

  void WinLevel() {
    ClearLevel();
    ASSERT_TRUE(WaitUntil([this] { return Sees("PassView"); }));
    Wait(.3);
  }

  /// The requests of the payment that reached the server.
  [[nodiscard]] std::size_t Booked(const Request& request) const {
    std::size_t count = 0;
    for (const sandbox::Exchange& exchange : Server().Journal(request.path)) {
      count += exchange.method != "GET" && exchange.body.find(request.part) != std::string::npos;
    }
    return count;
  }
};

TEST_P(RoughNetworkTest, APaymentWhoseReplyIsLostIsBookedOnceAndShownAsTheBooksHaveIt) {
  const auto [payment, fault, keptConnectionsDie] = GetParam();
  const Request request = RequestOf(payment);
  ASSERT_NO_FATAL_FAILURE(Reach(payment));
  RoughNetwork().CloseEveryKeptConnection(keptConnectionsDie);
  RoughNetwork().Arm(fault, request.path);

  Pay(payment);
  // Within ten seconds of the client's learning that the reply is lost.
  Wait(fault == Fault::Hold ? kTimeout + 10 : 10);
  EXPECT_FALSE(LostReplies::Inst().Checking());
  EXPECT_EQ(Booked(request), 1u);
  for (const FaultyNetwork::Passage& passage : RoughNetwork().Passages()) {
    EXPECT_FALSE(passage.kept && passage.path == request.path) << "a kept connection may die under it";
  }
  ExpectShown(payment);
  EXPECT_THAT(Repeated(), testing::Each(testing::AnyOf("POST /user/login", "POST /ab")));
}

TEST_F(RoughNetworkTest, ARedirectElsewhereTakesNoPaymentThereAndLeavesItToBeMadeAgain) {
  Reach(Payment::CashOut);
  RoughNetwork().Arm(Fault::Redirect, ServerNet::withdrawapply);
  Press("withdrawBtn");
  EXPECT_THAT(RoughNetwork().Redirected(), IsEmpty());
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
  Tap("withdrawBtn");
  // A frame for the lost reply, and one for its reading.
  Wait(2 * kFrameSeconds);
  SetNet(NetMode::Off);
  EXPECT_TRUE(WaitUntil([&] { return Toast() == kFailure; }, 10)) << "the window is the player's again";
  EXPECT_TRUE(LostReplies::Inst().Checking());

  SetNet(NetMode::On);
  Press("withdrawBtn");
  EXPECT_EQ(Booked(request), 1u) << "nothing goes out while the first is unknown";
  Wait(30);
  EXPECT_FALSE(LostReplies::Inst().Checking());
  EXPECT_EQ(Booked(request), 1u);
  EXPECT_EQ(TextOf("balancePanel/amountText"), "$ 12");
  Press("backBtn");
  Press("backObj");
  EXPECT_EQ(TextOf("MainView/m_CashTxt"), Cents(Server().Books().cents));
}

TEST_F(RoughNetworkTest, TheDriverLosesTheNextReplyAfterTheServerHasActed) {
  Reach(Payment::Bet);
  EXPECT_EQ(Console(*this).Execute("net lose"), R"({"ok":true})");
  Tap("betbtn");
  Wait(1);
  EXPECT_THAT(Server().Journal(ServerNet::withdrawrecord), testing::SizeIs(1)) << "the client asked what was booked";
  EXPECT_EQ(Booked(RequestOf(Payment::Bet)), 1u);
  ExpectShown(Payment::Bet);
}

std::string NameOf(const testing::TestParamInfo<Trip>& trip) {
  constexpr const char* kNames[] = {"LevelPrize", "Doubling", "Shop",     "CashOut", "CoinsOut",
                                    "Bet",        "Spin",     "GiftCard", "SignIn"};
  return fmt::format("{}{}{}", kNames[static_cast<int>(trip.param.payment)],
                     trip.param.fault == Fault::Hold ? "Held" : "Lost",
                     trip.param.keptConnectionsDie ? "AmidDyingConnections" : "");
}

std::vector<Trip> Trips() {
  std::vector<Trip> trips;
  for (const Payment payment : {Payment::LevelPrize, Payment::Doubling, Payment::Shop, Payment::CashOut,
                                Payment::CoinsOut, Payment::Bet, Payment::Spin, Payment::GiftCard, Payment::SignIn}) {
    trips.push_back({payment, Fault::LoseReply, false});
    trips.push_back({payment, Fault::LoseReply, true});
    trips.push_back({payment, Fault::Hold, false});
  }
  return trips;
}

INSTANTIATE_TEST_SUITE_P(, RoughNetworkTest, testing::ValuesIn(Trips()), NameOf);

}  // namespace
}  // namespace test
