/*
 * Checks that prizes and purchases are credited once and that the screen, the save and the server
 * agree on them. Tests win a level or open the shop, choose how the video ends or which server
 * path is refused, then read texts, stocks, the requests sent and the server's books. Refusals
 * stay in force until they are replaced or SetReplyHook is given an empty hook.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/render/Texture.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/standin/MailStandIn.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "sdk/framework/view/RemotePicture.h"
#include "tests/puzzle/ui/ScreenTest.h"

namespace test {
namespace {

using namespace HXGame;
using testing::Each;
using testing::Pair;

constexpr auto kDoublePath = "/game/sxtcpqrg__jlyd/doubled", kPayPath = "/zhanghu/jiaoyi";

class Rewards : public ScreenTest {
 protected:
  // Returns once the pass window is up and has had a moment to settle, so that a test can tap its
  // buttons next.
  void WinLevel() {
    ClearLevel();
    ASSERT_TRUE(WaitUntil([this] { return Sees("PassView"); }));
    Wait(.3);
  }

  void Double(AdEnding ending) {
    SetAds(ending);
    Tap("m_Double");
    Wait(kAdSeconds);
  }

  /// Both taps within one frame, so that nothing can cover the button between them.
  void TapTwice(std::string_view button) const {
    // Calls the handler directly, so the second call arrives whatever the first has put on the
    // screen. That one request results is then up to the handler.
    for (int tap = 0; tap < 2; ++tap) Get(button).Require<Button>().onClick();
  }

  [[nodiscard]] static int AllProps() { return Save().jump + Save().refresh + Save().boom + Save().prompt; }
};

TEST_F(Rewards, ALevelsBoxIsDoubledAndBuysAPropAndEverybodyAgrees) {
  Offer("", R"("coins": 170)");
  Play(2);
  EXPECT_EQ(TextOf("m_GoldTxt"), "170");
  WinLevel();
  EXPECT_EQ(TextOf("PassView/m_Num"), "+120");
  EXPECT_EQ(TextOf("m_DoubleText"), "x2");
  EXPECT_FALSE(Sees("PassView/m_Close"));
  TapTwice("m_Double");
  Wait(kAdSeconds);
  EXPECT_EQ(Sent(kDoublePath).size(), 1);
  EXPECT_TRUE(Paused()) << "the end of the video restarts no clock on a level that is won";
  EXPECT_EQ(TextOf("PassView/m_Num"), "+240");
  Press("m_Claim");
  // 170 coins at the start and the doubled box of 240 make 410; the purchase below leaves 10.
  EXPECT_EQ(TextOf("m_GoldTxt"), "410");

  Press("m_Shop");
  Wait(.3);
  Press("m_BuyBtn");
  TapTwice("m_Buy");
  Wait(1);
  EXPECT_EQ(Sent(kPayPath).size(), 1);
  EXPECT_EQ(Sent(kPayPath).at(0)["shijianbianma"].Text(), "12800");
  EXPECT_TRUE(Paused());
  Press("m_Get");
  Press("m_CloseBtn");

  // The first pass reads the state after the purchase, the second reads it after a restart, so
  // nothing may exist only in memory.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Server().Books().coins, 10);
    EXPECT_EQ(TextOf("m_GoldTxt"), "10");
    EXPECT_EQ(TextOf("m_Prompt/m_Num"), "6");
    EXPECT_EQ(TextOf("m_LvTxt"), "03");
    EXPECT_FALSE(Paused());
    Resume();
  }
}

TEST_F(Rewards, ADoublingCanBeTriedAgainAndCreditsTheSameProp) {
  Offer("", "", R"("props": 2)");
  Play(2);
  WinLevel();
  // Four stocks of 3 and the 2 won make 14. The doubling adds 2 more.
  EXPECT_EQ(AllProps(), 14);
  Double(AdEnding::skip);
  Double(AdEnding::fail);
  // The video is watched to its end but the server refuses, so nothing may be credited, and the
  // button must still work for the next try.
  Refuse(kDoublePath);
  Double(AdEnding::reward);
  EXPECT_TRUE(Sees("PassView/m_Toast"));
  EXPECT_EQ(AllProps(), 14);
  SetReplyHook({});
  Double(AdEnding::late);
  EXPECT_EQ(TextOf("PassView/m_Num"), "+4");
  const std::array stocks{Save().jump, Save().refresh, Save().boom, Save().prompt};
  EXPECT_EQ(AllProps(), 16);
  // The prop on show holds 3 + 2 + 2 = 7. Had the doubling gone to another one, two stocks would
  // read 5.
  for (int id = 1; id <= 4; ++id) EXPECT_EQ(stocks[id - 1], Sees(fmt::format("m_Prop{}", id)) ? 7 : 3);
}

TEST_F(Rewards, DoubledCashHasTwoDecimals) {
  Offer("", "", R"("cents": 50)");
  Play(2);
  WinLevel();
  EXPECT_EQ(TextOf("PassView/m_Num"), "+0.5");
  Double(AdEnding::reward);
  EXPECT_EQ(TextOf("PassView/m_Num"), "+1.00");
  EXPECT_EQ(TextOf("m_CashTxt"), "1.00");
}

TEST_F(Rewards, TheShopListsSoundOffersAndChargesOnlyWhatItDelivers) {
  // Two of the four offers are listed: id 7 stands for none of the four props, and "cheap" is not
  // a price.
  options.scenario = R"({"player": {"rewardUser": false, "coins": 100, "cents": 99}, "configs": {"shop": [
    {"id": 7, "amount": 1, "currencyType": "GOLD", "price": "1"},
    {"id": 1, "amount": 1, "currencyType": "GOLD", "price": "cheap"},
    {"id": 2, "amount": 1, "currencyType": "GOLD", "price": "15000"},
    {"id": 3, "amount": 5, "currencyType": "USD", "price": "0.99"}]}})";
  Play(2);
  // Without the shop's configuration the window does not open at all.
  Refuse("/game/config");
  Press("m_Shop");
  EXPECT_FALSE(Sees("ShopView"));

  // Takes the place of the refusal above: the shop opens now, but paying fails.
  Refuse(kPayPath);
  Press("m_Shop");
  Wait(.3);
  EXPECT_EQ(Get("ShopView/m_Content").ChildCount(), 2);
  EXPECT_EQ(TextOf("ShopItem/m_Amount"), "15.00K");
  // 15000 coins against a balance of 100 is turned down before the purchase window opens.
  Press("m_BuyBtn");
  EXPECT_TRUE(Sees("ShopView/m_Toast") && !Sees("m_BuyView"));
  Press("m_BuyBtn[1]");
  Press("m_Buy");
  EXPECT_TRUE(Sees("m_BuyView/m_Toast"));
  EXPECT_EQ(Save().boom, 3);

  SetReplyHook({});
  // Tries again from the window that the refused payment left open. 99 cents pay exactly for the
  // price of 0.99 and bring 3 + 5 = 8 bombs.
  Press("m_Buy");
  EXPECT_EQ(TextOf("m_ComgratulationsView/m_Num"), "x 5");
  EXPECT_EQ(Save().boom, 8);
  EXPECT_EQ(Server().Books().cents, 0) << "a balance that equals the price is enough";
  Press("m_Get");
  Press("m_BuyBtn[1]");
  EXPECT_FALSE(Sees("m_BuyView"));
}

TEST_F(Rewards, AnOffersPictureIsFittedToItsIconNotToItsWindow) {
  options.scenario = R"({"player": {"coins": 24000}})";
  Play(2);
  // Opaque white, four bytes for each pixel, and far larger than either icon.
  const std::string large =
      Picture{1000, 1000, std::vector<std::uint8_t>(std::size_t{4} * 1000 * 1000, 255)}.EncodePng();
  Server().SetPictureHook([&large](std::string_view) { return large; });
  // Rounding up allows the part of a pixel that an icon's size may leave over.
  const auto fitted = [&](std::string_view target) {
    Node& icon = Get(target);
    const Vec2 shown = Quobin::SDK::ShownSize(icon), pixels = icon.Require<Image>().GetSprite()->texture->Size();
    // An atlas's sprite would be larger still: only the server's picture, fitted, is this small.
    return pixels.x <= std::ceil(shown.x) && pixels.y <= std::ceil(shown.y);
  };
  Press("m_Shop");
  Wait(1);
  EXPECT_TRUE(fitted("ShopItem/m_Icon"));
  Press("m_BuyBtn");
  Wait(1);
  EXPECT_TRUE(fitted("m_BuyView/m_Icon"));
}

TEST_F(Rewards, APurchaseOnItsWayHoldsItsButtonDownWithoutAnOverlayAndLandsOnce) {
  options.scenario = R"({"player": {"rewardUser": false, "coins": 100}, "configs": {"shop": [
    {"id": 3, "amount": 2, "currencyType": "GOLD", "price": "40"}]}})";
  Play(2);
  Press("m_Shop");
  Press("m_BuyBtn");
  // The width in the world includes scaling, so it shrinks while the button is held down.
  const auto buttonAt = [&] { return Get("m_BuyView/m_Buy").WorldRect().Size().x; };
  const auto resting = buttonAt();
  // The request gets no answer until the mode is switched back, which leaves time to look at the
  // button in between.
  Http::Inst().SetMode(NetMode::Hold);
  Tap("m_Buy");
  Wait(3);
  EXPECT_TRUE(Sees("m_Buy/m_Buying")) << "the purchase is shown on its way";
  EXPECT_TRUE(Get("m_Buy").Require<CanvasGroup>().grey);
  EXPECT_LT(buttonAt(), resting) << "held down";
  EXPECT_FALSE(Get("m_Buy").Require<Button>().interactable);
  EXPECT_FALSE(Sees("GameLoadingUI"));
  // A tap during the purchase must not send a second request; the count below is 1.
  Tap("m_Buy");

  Http::Inst().SetMode(NetMode::On);
  Wait(1);
  EXPECT_EQ(Sent(kPayPath).size(), 1u);
  EXPECT_TRUE(Sees("m_ComgratulationsView"));
  EXPECT_EQ(Save().boom, 5);
  Press("m_Get");
  // Opening the window again must show the button at rest, with nothing left over from the last
  // purchase.
  Press("m_BuyBtn");
  EXPECT_FALSE(Sees("m_Buy/m_Buying"));
  EXPECT_FLOAT_EQ(buttonAt(), resting);
  EXPECT_TRUE(Get("m_Buy").Require<Button>().interactable && !Get("m_Buy").Require<CanvasGroup>().grey);
}

TEST_F(Rewards, WithTheServerDownThePuzzleIsFullyPlayable) {
  // An address where no server answers, so every request of the session fails.
  options.config = R"({"serverUrl": "http://127.0.0.1:1"})";
  Play(1);
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(ReadBoard().level, level);
    // One bomb on each of three levels uses up the stock of 3, so that the tap further down has to
    // bring a video.
    Tap("m_Boom");
    Wait(2);
    ClearLevel();
    ASSERT_TRUE(WaitUntil([level] { return ReadBoard().level > level; }));
    EXPECT_FALSE(Paused());
  }
  EXPECT_FALSE(SDKMgr::Success() || SDKMgr::UserInfo());
  EXPECT_EQ(SDKMgr::EntranceAvailable().size(), 24);
  EXPECT_THAT(SDKMgr::EntranceAvailable(), Each(Pair(testing::_, false)));
  EXPECT_FALSE(Sees("SDKView") || Sees("m_Slider") || Sees("m_DetailsBtn"));

  // Without a server the cash button opens no window, so the clock must not stop for one.
  Press("m_CashBtn");
  EXPECT_FALSE(Paused());
  Tap("m_Boom");
  Wait(kAdSeconds);
  EXPECT_EQ(Save().boom, 2) << "videos need no server";
  Press("m_SettingBtn");
  Tap("m_ContactUs");
  EXPECT_THAT(Single<platform::MailStandIn>().mails.Take().at(0).body, testing::EndsWith("uk:"));
}

}  // namespace
}  // namespace test
