#include "engine/storage/Files.h"
#include "puzzle/flow/GameJsonData.h"
#include "puzzle/ui/Props.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/Ledger.h"
#include "tests/sdk/withdraw/WithdrawTest.h"
#include "tests/support/SecondGame.h"

namespace test {
namespace {

using Fault = FaultyNetwork::Fault;

constexpr const char* kPay = "/zhanghu/jiaoyi";
/// The first offer of the shop: three hints for 400 coins.
constexpr int kHint = 4, kHints = 3, kPrice = 400, kCoins = 10'000;

/// Two games on one player's account, each behind a faulty network of its own: this process's, and a second
/// `twoturn-drive` on another data folder.
class SharedAccountTest : public WithdrawTest {
 protected:
  SharedAccountTest() { RoughNetwork(); }

  void SetUp() override {
    LaunchPuzzle(SaveAtLevel(2), Player(kCoins, 0));
    Server().ShareAccount();
    engine::Application other = application;
    other.dataFolder += "-second";
    WriteSave(other, SaveAtLevel(2));
    secondFolder = other.dataFolder;
    secondNetwork.ForwardTo(Server().Url());
    second.emplace(secondFolder, secondNetwork.Url());
    Drive("wait 3");
  }

  void Drive(std::string_view command) { ASSERT_EQ(second->Execute(command), R"({"ok":true})") << command; }

  /// The hints that the second game keeps, once it has quit.
  [[nodiscard]] int SecondHints() {
    second.reset();
    const auto save = Files::Read(secondFolder + "/GameData.json");
    const auto json = save ? JsonValue::Parse(*save) : std::nullopt;
    const auto data = json ? FromJsonValue<HXGame::GameJsonData>(*json) : std::nullopt;
    return data ? data->prompt : -1;
  }

  std::string secondFolder;
  FaultyNetwork secondNetwork;
  std::optional<SecondGame> second;
};

TEST_F(SharedAccountTest, BothGamesLogInToOneAccountAndKeepTheirSessions) {
  const auto logins = Server().Journal("/user/login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(JsonValue::Parse(logins[0].reply).value()["data"]["uk"].Text(),
            JsonValue::Parse(logins[1].reply).value()["data"]["uk"].Text());
  // This game, which logged in first, still pays.
  const int hints = HXGame::FindProp(kHint)->Stock();
  Press("m_Shop");
  Press("m_BuyBtn");
  Press("m_Buy");
  EXPECT_EQ(HXGame::FindProp(kHint)->Stock(), hints + kHints);
  EXPECT_EQ(Server().Books().coins, kCoins - kPrice);
}

// Each game's purchase is judged by the server's figures while the other's moves the same coins.
TEST_F(SharedAccountTest, PurchasesOnBothGamesWithRepliesLostAndHeldLoseNoGoods) {
  const int hints = HXGame::FindProp(kHint)->Stock();
  // Both buy at once, each from its shop as the last purchase left it: each is asked about while the other is on the
  // books.
  const auto buyOnBoth = [&](Fault mine, Fault theirs) {
    if (Sees("m_Get")) {
      Press("m_Get");
      Press("m_CloseBtn");
    }
    if (!Sees("m_Buy")) {
      Press("m_Shop");
      Press("m_BuyBtn");
    }
    if (second->Execute("tap m_Get") == R"({"ok":true})") {
      for (const char* step : {"wait .4", "tap m_CloseBtn"}) Drive(step);
    }
    Drive("wait .4");
    if (!second->Execute("tree m_Buy").starts_with(R"({"ok":true)")) {
      for (const char* step : {"tap m_Shop", "wait .4", "tap m_BuyBtn", "wait .4"}) Drive(step);
    }
    secondNetwork.Arm(theirs, kPay);
    RoughNetwork().Arm(mine, kPay);
    Drive("tap m_Buy");
    Tap("m_Buy");
    second->Begin("wait 75");
    EXPECT_TRUE(WaitUntil([] { return !Ledger::Inst().Busy(); }, 75));
    EXPECT_EQ(second->Reply(), R"({"ok":true})");
  };
  buyOnBoth(Fault::LoseReply, Fault::Hold);
  buyOnBoth(Fault::Hold, Fault::LoseReply);

  const sandbox::Statement books = Server().Books();
  ASSERT_EQ(books.coins, kCoins - 4 * kPrice) << "each purchase reached the books";
  EXPECT_EQ(HXGame::FindProp(kHint)->Stock(), hints + 2 * kHints) << "this game's two, once each";
  EXPECT_EQ(SecondHints(), hints + 2 * kHints) << "the second game's two, once each";
  EXPECT_EQ(LoginUserInfo::Coins(), books.coins);
}

}  // namespace
}  // namespace test
