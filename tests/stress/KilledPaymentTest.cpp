#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "engine/storage/Files.h"
#include "puzzle/ui/Amounts.h"
#include "puzzle/ui/Props.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/Ledger.h"
#include "tests/sdk/withdraw/WithdrawTest.h"
#include "tests/stress/Stress.h"
#include "tests/support/DiskFault.h"

namespace test {
namespace {

constexpr const char* kPay = "/zhanghu/jiaoyi";
/// The first offer of the shop: three hints for 400 coins.
constexpr int kHint = 4, kHints = 3, kPrice = 400, kCoins = 10'000'000;

using Fault = FaultyNetwork::Fault;
constexpr Fault kFaults[] = {Fault::LoseReply, Fault::Hold, Fault::Withhold};

/// A purchase meets a kill while its outcome is unknown, and the next run settles it.
class KilledPaymentTest : public WithdrawTest {
 protected:
  [[nodiscard]] static int Hints() { return HXGame::FindProp(kHint)->Stock(); }

  void Buy() {
    Press("m_Shop");
    Press("m_BuyBtn");
    Tap("m_Buy");
  }

  /// Runs `play` in a process of its own, which ends by SIGKILL.
  void InAChild(const std::function<void()>& play) {
    Quit();
    const pid_t child = fork();
    if (child == 0) {
      Guarded(play);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }

  /// A paying path: the request that moves the money, and the taps that send it once from the board.
  struct Path {
    const char* request;
    void (KilledPaymentTest::*pay)();
  };
  static const Path kPaths[];

  void WinLevel() { ClearLevel(); }
  void Bet() { Tapped("m_Raffle") && Tapped("betbtn"); }
  void Spin() { Tapped("m_Raffle") && Tapped("spinbtn"); }
  void CashOut() {
    if (!Tapped("m_CashBtn") || !Tapped("CashCard") || !Sees("accountInput")) return;
    Fill(kMail, kMail);
    Tap("withdrawBtn");
  }
  /// Taps the target if it is there, and lets what it opens come up.
  bool Tapped(const char* target) {
    if (!Sees(target)) return false;
    Press(target);
    return true;
  }

  /// After the login, once every payment in doubt is settled: the goods and the HUD agree with the books.
  void ExpectSettledAsTheBooksSay(int hintsAtStart) {
    Launch();
    AwaitBoard();
    AwaitLogin();
    ASSERT_TRUE(WaitUntil([] { return Ledger::Inst().InDoubt() == 0 && !Ledger::Inst().Busy(); }, 90));
    const sandbox::Statement books = Server().Books();
    EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
    EXPECT_EQ(TextOf("MainView/m_GoldTxt"), HXGame::CoinText(static_cast<double>(books.coins))) << "the HUD";
    EXPECT_EQ(std::llround(LoginUserInfo::Cash() * 100), books.cents);
    EXPECT_EQ(TextOf("MainView/m_CashTxt"), fmt::format("{}.{:02}", books.cents / 100, books.cents % 100));
    EXPECT_EQ(Hints() - hintsAtStart, books.spends * kHints) << "every purchase booked, once";
  }
};

const KilledPaymentTest::Path KilledPaymentTest::kPaths[] = {{kPay, &KilledPaymentTest::Buy},
                                                             {"/game/event/end", &KilledPaymentTest::WinLevel},
                                                             {"/game/event/end", &KilledPaymentTest::Bet},
                                                             {"/game/event/end", &KilledPaymentTest::Spin},
                                                             {ServerNet::withdrawapply, &KilledPaymentTest::CashOut}};

TEST_F(KilledPaymentTest, APurchaseBookedWhileItsReplyIsLostDeliversItsPropsOnceAfterTheKill) {
  LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
  const int hints = Hints();
  InAChild([&] {
    Launch();
    AwaitBoard();
    AwaitLogin();
    // Booked when the client has given up, and killed before it could learn so.
    Server().BookLate(kPay, 12);
    Server().SetReplyHook(Sandbox::CappedHistory(0, 7));
    Buy();
    while (Server().Books().coins == kCoins) Wait(kFrameSeconds);
    kill(getpid(), SIGKILL);
  });
  ASSERT_TRUE(Files::Exists(application.dataFolder + "/" + Ledger::kFile)) << "the payment was kept before it went out";

  ExpectSettledAsTheBooksSay(hints);
  EXPECT_EQ(Server().Books().coins, kCoins - kPrice);
  EXPECT_EQ(Hints(), hints + kHints);
  Quit();
  ExpectSettledAsTheBooksSay(hints);
  EXPECT_EQ(Hints(), hints + kHints) << "not twice";
}

TEST_F(KilledPaymentTest, ALevelsPropBookedWhileItsReplyIsOnItsWayIsHandedOverOnceAfterTheKill) {
  LaunchPuzzle(SaveAtLevel(2), R"({"player": {"rewardUser": false},
      "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"props": 2}]}}})");
  // A first win, which tells the prize of the next; the level's box is asked for no round of its own.
  ClearLevel();
  ASSERT_TRUE(WaitUntil([this] { return Sees("PassView/m_Close"); }));
  Press("PassView/m_Close");
  const auto props = [] {
    int all = 0;
    for (int id = 1; id <= kHint; ++id) all += HXGame::FindProp(id)->Stock();
    return all;
  };
  const int propsAtStart = props();
  const std::int64_t bookedAtStart = Server().Books().props;
  InAChild([&] {
    Launch();
    AwaitBoard();
    AwaitLogin();
    // Booked when the window has been told that it failed, and killed before the books could be asked.
    Server().BookLate("/game/event/end", 12);
    Server().SetReplyHook(Sandbox::CappedHistory(0, 7));
    ClearLevel();
    while (Server().Books().props == bookedAtStart) Wait(kFrameSeconds);
    kill(getpid(), SIGKILL);
  });
  for (int run = 0; run < 2; ++run) {
    Launch();
    AwaitBoard();
    AwaitLogin();
    ASSERT_TRUE(WaitUntil([] { return Ledger::Inst().InDoubt() == 0 && !Ledger::Inst().Busy(); }, 90));
    EXPECT_EQ(Server().Books().props, bookedAtStart + 2);
    EXPECT_EQ(props(), propsAtStart + 2) << "the prop that the books granted, once";
    Quit();
  }
}

TEST_F(KilledPaymentTest, AHandWrittenLedgerHandsOverNoMorePropsThanAShopSellsNorTakesAnyAway) {
  LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
  const int hints = Hints();
  Quit();
  // Rounds in doubt from before the balances were known, so that the books show each of them booked.
  ASSERT_TRUE(Files::Replace(application.dataFolder + "/" + Ledger::kFile, R"({"payments": [
      {"id": "a", "identity": "a", "kind": "round", "propId": 4, "propAmount": 100000},
      {"id": "b", "identity": "b", "kind": "round", "propId": 4, "propAmount": -5}]})"));
  ExpectSettledAsTheBooksSay(hints);
  EXPECT_EQ(Hints(), hints);
}

TEST_F(KilledPaymentTest, APurchaseThatTheDiskCannotKeepIsNotSentAndGoesOnceItCan) {
  LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
  const std::string ledger = application.dataFolder + "/" + Ledger::kFile;
  for (const auto way : {DiskFault::Way::Folder, DiskFault::Way::Full}) {
    SCOPED_TRACE(way == DiskFault::Way::Folder ? "a folder in its place" : "a full disk");
    const std::int64_t coins = Server().Books().coins;
    const int hints = Hints();
    // The shop opens before the disk fills, since the in-process sandbox shares the disk and notes every request.
    Press("m_Shop");
    Press("m_BuyBtn");
    {
      const DiskFault fault(ledger, way);
      Tap("m_Buy");
      Wait(.5);
      EXPECT_THAT(Toast(), testing::HasSubstr("cannot save on this device")) << "the window says why, plainly";
      EXPECT_TRUE(Server().Journal(kPay).empty()) << "nothing goes out that could not be kept";
      EXPECT_FALSE(Ledger::Inst().Busy());
    }
    EXPECT_EQ(Server().Books().coins, coins);
    EXPECT_EQ(Hints(), hints);
    // Once the disk takes the file, the same tap pays.
    Wait(3);
    Tap("m_Buy");
    Wait(.5);
    EXPECT_EQ(Server().Books().coins, coins - kPrice);
    EXPECT_EQ(Hints(), hints + kHints);
    Server().ClearJournal();
    if (Sees("m_Get")) Press("m_Get");
    while (Sees("m_CloseBtn")) Press("m_CloseBtn");
  }
}

TEST_F(KilledPaymentTest, APurchaseThatTheDiskCannotKeepAndThenAKillDebitNothingWithoutItsGoods) {
  LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
  const std::string ledger = application.dataFolder + "/" + Ledger::kFile;
  const int hintsAtStart = Hints();
  for (const auto way : {DiskFault::Way::Folder, DiskFault::Way::Full}) {
    SCOPED_TRACE(way == DiskFault::Way::Folder ? "a folder in its place, then a kill" : "a full disk, then a kill");
    InAChild([&] {
      Launch();
      AwaitBoard();
      AwaitLogin();
      // A reply that comes when the client has given up, so that the kill meets the payment on its way.
      Server().BookLate(kPay, 12);
      {
        const DiskFault fault(ledger, way);
        Buy();
        Wait(.5);
      }
      const std::int64_t coins = Server().Books().coins;
      for (int frame = 0; frame < 15 * 60 && Server().Books().coins == coins; ++frame) Wait(kFrameSeconds);
      kill(getpid(), SIGKILL);
    });
    ASSERT_NO_FATAL_FAILURE(ExpectSettledAsTheBooksSay(hintsAtStart));
  }
}

TEST_F(KilledPaymentTest, KillsAtRandomMomentsOfPlayAndPaymentNeitherLoseNorDoubleTheGoods) {
  LaunchPuzzle(SaveAtLevel(3), Player(kCoins, 100'000, R"("rounds": {"spin": {"prizes": [{"coins": 300}]}})"));
  const int hints = Hints();
  Random random{static_cast<std::uint64_t>(Knob("TWOTURN_SEED", 1))};
  int level = ReadBoard().level;
  for (int kills = Knob("TWOTURN_PAYMENT_KILLS", 4); kills > 0; --kills) {
    const long microseconds = random.Range(1, 600'000);
    const int late = random.Range(0, 3) == 0 ? static_cast<int>(random.Range(1, 14)) : 0;
    const Path path = OneOf(kPaths, random);
    const std::uint64_t luck = random.Next();
    InAChild([&] {
      // A network of this process's own, whose threads a fork would not carry.
      RoughNetwork();
      Launch();
      AwaitBoard();
      KillAfter(microseconds);
      AwaitLogin();
      Random harm{luck};
      if (late > 0) Server().BookLate(path.request, late, {}, 1000);
      for (;;) {
        // Lost, held or kept from the server; or the disk is full as the payment is kept.
        const int fault = harm.Range(0, 4);
        if (fault < 3) RoughNetwork().Arm(kFaults[fault], path.request);
        std::optional<DiskFault> full;
        if (fault == 3) full.emplace(application.dataFolder + "/" + Ledger::kFile, DiskFault::Way::Full);
        try {
          (this->*path.pay)();
        } catch (const DriveError&) {
          // What a kill or a fault left on the screen may cover a button; the way out below clears it.
        }
        full.reset();
        Wait(late + 2.0);
        RoughNetwork().Disarm();
        // Back to the board as a player would, who may tap what pays on the way.
        (void)FindTheWayOut(harm);
      }
    });
    ASSERT_NO_FATAL_FAILURE(ExpectSettledAsTheBooksSay(hints));
    EXPECT_GE(ReadBoard().level, level) << "no level lost";
    level = ReadBoard().level;
    if (HasFailure()) return;
  }
  const sandbox::Statement books = Server().Books();
  fmt::print("{} purchases and {} withdrawals booked, {} coins and {} cents on the books, level {}\n", books.spends,
             books.withdrawals.size(), books.coins, books.cents, level);
}

}  // namespace
}  // namespace test
