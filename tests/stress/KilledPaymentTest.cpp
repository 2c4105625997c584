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

namespace test {
namespace {

constexpr const char* kPay = "/zhanghu/jiaoyi";
/// The first offer of the shop: three hints for 400 coins.
constexpr int kHint = 4, kHints = 3, kPrice = 400, kCoins = 10'000'000;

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

  /// After the login, once every payment in doubt is settled: the goods and the HUD agree with the books.
  void ExpectSettledAsTheBooksSay(int hintsAtStart) {
    Launch();
    AwaitBoard();
    AwaitLogin();
    ASSERT_TRUE(WaitUntil([] { return Ledger::Inst().InDoubt() == 0 && !Ledger::Inst().Busy(); }, 90));
    const sandbox::Statement books = Server().Books();
    EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
    EXPECT_EQ(TextOf("MainView/m_GoldTxt"), HXGame::CoinText(static_cast<double>(books.coins))) << "the HUD";
    EXPECT_EQ((kCoins - books.coins) % kPrice, 0);
    EXPECT_EQ(Hints() - hintsAtStart, (kCoins - books.coins) / kPrice * kHints) << "every purchase booked, once";
  }
};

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

TEST_F(KilledPaymentTest, KillsAtRandomMomentsOfPlayAndPaymentNeitherLoseNorDoubleTheGoods) {
  LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
  const int hints = Hints();
  Random random{static_cast<std::uint64_t>(Knob("TWOTURN_SEED", 1))};
  for (int kills = Knob("TWOTURN_PAYMENT_KILLS", 4); kills > 0; --kills) {
    const long microseconds = random.Range(1, 600'000);
    const int late = random.Range(0, 3) == 0 ? static_cast<int>(random.Range(1, 14)) : 0;
    InAChild([&] {
      Launch();
      AwaitBoard();
      KillAfter(microseconds);
      AwaitLogin();
      if (late > 0) Server().BookLate(kPay, late, {}, 1000);
      for (;;) {
        Buy();
        Wait(late + 2.0);
        if (Sees("m_Get")) Press("m_Get");
        while (Sees("m_CloseBtn")) Press("m_CloseBtn");
      }
    });
    ASSERT_NO_FATAL_FAILURE(ExpectSettledAsTheBooksSay(hints));
    if (HasFailure()) return;
  }
  fmt::print("{} purchases booked\n", (kCoins - Server().Books().coins) / kPrice);
}

}  // namespace
}  // namespace test
