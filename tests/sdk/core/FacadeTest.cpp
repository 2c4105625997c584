/*
 * Calls the facades as a host game would and compares what the callbacks report with the sandbox
 * server's books, the requests sent and the views on screen. Most calls answer later, so a test
 * passes Into or Noted as the callback and then reads Outcome, which waits for the replies.
 * Several tests start from kFixedPrize, whose known balances and prize make the sums exact. The
 * last two tests need no launch: they follow a close through chained view delegates.
 */
#include <limits>

#include "engine/scene/Canvas.h"
#include "engine/storage/Preferences.h"
#include "platform/standin/ShareStandIn.h"
#include "sdk/core/Core.h"
#include "sdk/core/facade/QB.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/views/RuleView.h"
#include "sdk/withdraw/WithdrawRules.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr const char* kPassBox = "sxtcpqrg__jlyd";
// The player starts with 1000 coins and 60 cents, and a round pays 7 cents. The key under "rounds"
// has to equal kPassBox, the code the tests settle with.
constexpr const char* kFixedPrize = R"({"player": {"coins": 1000, "cents": 60},
                                        "rounds": {"sxtcpqrg__jlyd": {"prizes": [{"cents": 7}]}}})";

class FacadeTest : public SdkTest {
 protected:
  /// Keeps a round's answer in `round`, and its success and code in `outcome`.
  template <class Round>
  auto Into(Round& round) {
    // Holds the caller's variable by reference, so it must live until the answer is in. A failed
    // answer is stored too and replaces what an earlier one left there.
    return [&](bool success, const std::string& code, const std::string&, const Round& answer) {
      outcome = fmt::format("{} {}", success, code);
      round = answer;
    };
  }
  // For calls that answer with a success and one text. An empty text still leaves the space, hence
  // the "false " expected of an invite.
  QBComplete Noted() {
    return [this](bool success, const std::string& text) { outcome = fmt::format("{} {}", success, text); };
  }
  // Takes the note away as it is read, so a callback that does not run shows as an empty text and
  // cannot pass for the one before.
  std::string Outcome() {
    AwaitReplies();
    return std::exchange(outcome, {});
  }

  std::string outcome;
};

TEST_F(FacadeTest, AHostFetchesSettlesAndDoublesARound) {
  LaunchDemo(kFixedPrize);
  std::vector<double> cash;
  QBSDK::Quobin::SetAccountChangeBack([&](double, double now) { cash.push_back(now); });

  QBGameFetchData fetched;
  QBSDK::GameNet::Fetch("daverevi", Into(fetched));
  EXPECT_EQ(Outcome(), "true 0");
  EXPECT_EQ(fetched.play_countdown, 240);
  EXPECT_EQ(fetched.insForClose.value().interstitialMax, 2);

  QBGameSettleData settled;
  QBSDK::GameNet::Settle(kPassBox, Into(settled), StringMap{{"level", "4"}, {"stars", "3"}});
  EXPECT_EQ(Outcome(), "true 0");
  EXPECT_EQ(settled.rewards.at(0).total, .07);
  EXPECT_EQ(settled.doubled, 1);
  // The level goes out as the number 4, though it was given as text; the stars do not appear among
  // these exts.
  EXPECT_EQ(Sent("/game/event/end").at(0)["exts"].Dump(),
            R"({"ticket":null,"level":4,"lasted":0,"pieceId":null,"raffleId":null})");

  // Doubling pays the 7 cents once more: 60 + 7 = 67, then 74. A second doubling of the same round
  // is refused and leaves the balance alone.
  QBSDK::GameNet::Double(kPassBox, Into(settled));
  EXPECT_EQ(Outcome(), "true 0");
  EXPECT_EQ(settled.rewards.at(0).zichanleixing, 8);
  QBSDK::GameNet::Double(kPassBox, Into(settled));
  EXPECT_THAT(Outcome(), testing::StartsWith("false"));
  EXPECT_THAT(settled.rewards, IsEmpty());

  // A level that is not a number fails with -2 and moves no money, so the host hears of two
  // balances in all.
  QBSDK::GameNet::Settle(kPassBox, Into(settled), StringMap{{"level", "high"}});
  EXPECT_EQ(Outcome(), "false -2");
  EXPECT_THAT(cash, ElementsAre(.67, .74));
  EXPECT_EQ(Server().Books().cents, 74);
  EXPECT_EQ(TextOf("m_Cash"), "0.74");
}

TEST_F(FacadeTest, OddTextsInARoundCostOnlyTheirOwnFields) {
  LaunchDemo();
  // Unreadable numbers become 0, and "2.5" is cut to 2. Of the extensions, "b" comes last among
  // those that are objects, so its 5 and 2 are kept; "c" and "d" are passed over. The broken
  // action text leaves insForClose empty.
  Answer("/game/event/end", R"({"adv": {"begin_countdown": "soon", "play_countdown": "2.5", "total": 3,
      "rewards": [{"total": "lots"}], "extensions_json": {"action": "{"},
      "extensions": {"a": {"inteval": 1, "type": 1}, "b": {"inteval": 5, "type": 2}, "c": 7, "d": null}}})");
  QBCustomSettleData round;
  QBSDK::GameNet::CustomzieSettle(kPassBox, Into(round));

  EXPECT_EQ(Outcome(), "true 0");
  EXPECT_THAT((std::vector{round.begin_countdown, round.play_countdown, round.total, round.inteval, round.type}),
              ElementsAre(0, 2, 3, 5, 2));
  EXPECT_EQ(round.rewards.at(0).total, 0);
  EXPECT_FALSE(round.insForClose);
}

TEST_F(FacadeTest, APaymentAlwaysDebitsAndAnOverdraftFails) {
  LaunchDemo(kFixedPrize);
  std::vector<bool> paid;
  const auto pay = [&](float value) {
    QBSDK::Withdraw::AccountPay("GOLD", value, [&](bool success) { paid.push_back(success); });
    AwaitReplies();
  };
  // The sign is dropped: 1000 - 300 - 200 = 500. The 501 is then one coin too many and must leave
  // the balance untouched.
  for (const float value : {300.f, -200.f, 501.f}) pay(value);
  EXPECT_EQ(Server().Books().coins, 500);
  // An answer of null counts as paid but brings no balance, so the client keeps its 500 coins.
  Answer("/zhanghu/jiaoyi", "null");
  pay(1);

  EXPECT_THAT(paid, ElementsAre(true, true, false, true));
  EXPECT_EQ(LoginUserInfo::Coins(), 500);
}

TEST_F(FacadeTest, BalancesAreKeptAndDebitedInWholeCents) {
  LaunchDemo(kFixedPrize);
  LoginUserInfo::SetAccount(eCurrency::USD, 0.);
  // This AccountPay adds a positive value, unlike the one of QBSDK::Withdraw, which takes it off.
  for (int i = 0; i < 10; ++i) LoginUserInfo::AccountPay(eCurrency::USD, .1f);
  EXPECT_EQ(LoginUserInfo::Cash(), 1.) << "ten dimes in floats fall short of a dollar";
  // The cost .2f counts as 20 cents, so 70 - 20 = 50.
  const WithdrawLimitInfo card{.total = .2f, .costType = static_cast<int>(eCurrencyType::CASH)};
  EXPECT_EQ(WithdrawRules::BalanceAfter(card, Money::FromCents(70)), Money::FromCents(50));
  // The float .29f lies just below 0.29; cut to two decimals instead of rounded, it would read
  // $0.28.
  EXPECT_EQ(WithdrawRules::Amount(.29f), "$0.29");

  // What is no amount leaves the balance as it was.
  for (const double wild : {1e308, -1e13, std::numeric_limits<double>::infinity()}) {
    LoginUserInfo::SetAccount(eCurrency::USD, wild);
    LoginUserInfo::AccountPay(eCurrency::USD, wild);
    EXPECT_EQ(LoginUserInfo::Cash(), 1.) << wild;
  }
}

TEST_F(FacadeTest, ALevelGiftIsPaidOnceAndItsPropCreditedOnce) {
  LaunchDemo(
      R"({"rounds": {"grading": {"prizes": [{"id": 1, "coins": 5}, {"id": 3, "props": 2}, {"id": 4, "props": 1}]}}})");
  QBSDK::LevelGift::FetchLevelGiftAward("", 1, Noted());
  EXPECT_THAT(Outcome(), testing::StartsWith("true"));
  // Without a callback the gift is still credited and tracked. The next claim of level 3 is
  // refused and adds no second credit.
  QBSDK::LevelGift::FetchLevelGiftAward("", 3, {});
  AwaitReplies();
  QBSDK::LevelGift::FetchLevelGiftAward("", 3, Noted());
  EXPECT_THAT(Outcome(), testing::StartsWith("false"));
  EXPECT_THAT(props, ElementsAre(Pair(_, 2)));
  EXPECT_EQ(Tracked("levelgift_settlement_success").at(1), (StringMap{{"level", "3"}, {"gameCode", "grading"}}));
  EXPECT_TRUE(Tracked("levelgift_settlement_fail").at(0).contains("reason"));

  std::vector<bool> taken;
  QBSDK::LevelGift::FetchLevelGiftInfo("", [&](bool, const std::string&, const GameLevel& gifts) {
    for (const QBLevelGift& gift : gifts) taken.push_back(gift.taked);
  });
  AwaitReplies();
  // The levels in the order of the prizes: 1 and 3 have been claimed, 4 has not.
  EXPECT_THAT(taken, ElementsAre(true, true, false));

  // The last argument brings up the settle dialog, and crediting the prop is left to it; were the
  // facade to credit it as well, a third entry would appear in props.
  QBSDK::LevelGift::FetchLevelGiftAward("", 4, {}, true);
  AwaitReplies();
  EXPECT_EQ(TextOf("BoxSettleView/Icon/get"), "1");
  EXPECT_THAT(props, ElementsAre(Pair(_, 2), Pair(_, 1))) << "credited once, by the dialog";
}

TEST_F(FacadeTest, ALevelGiftsPropWhoseReplyIsLostIsPaidAndCreditedOnce) {
  RoughNetwork();
  LaunchDemo(R"({"rounds": {"grading": {"prizes": [{"id": 1, "coins": 5}, {"id": 3, "props": 2}]}}})");
  // The gifts' table tells each level's prize before it is asked for.
  QBSDK::LevelGift::FetchLevelGiftInfo("", [](bool, const std::string&, const GameLevel&) {});
  AwaitReplies();
  // The server books the gift, but its reply is dropped. The client must still report success, and
  // whatever it sends to find out must not book the gift again: 2 props, not 4.
  RoughNetwork().Arm(FaultyNetwork::Fault::LoseReply, "/game/event/end");
  QBSDK::LevelGift::FetchLevelGiftAward("", 3, Noted());
  // The lost reply will not come, so the wait is for the callback itself.
  ASSERT_TRUE(WaitUntil([&] { return !outcome.empty(); }, 15));
  EXPECT_THAT(Outcome(), testing::StartsWith("true"));
  EXPECT_THAT(props, ElementsAre(Pair(_, 2)));
  EXPECT_EQ(Server().Books().props, 2);
}

TEST_F(FacadeTest, ALevelGiftFailsWithoutAGiftOrARewardUser) {
  LaunchDemo();
  // An answer without rewards counts as no gift. The "x" is joined to the game's code with two
  // underscores; with an empty text, as in the other tests, the code is plain "grading".
  Answer("/game/event/end", R"({"adv": {}})");
  QBSDK::LevelGift::FetchLevelGiftAward("x", 1, Noted());
  EXPECT_EQ(Outcome(), "false no level gift");
  EXPECT_EQ(Sent("/game/event/end").at(0)["game"].Text(), "grading__x");

  // The new launch also starts a new record of requests, so the end sent above does not count
  // below. For this user the call fails before anything is sent.
  LaunchDemo(R"({"player": {"rewardUser": false}})");
  QBSDK::LevelGift::FetchLevelGiftAward("", 1, Noted());
  EXPECT_EQ(Outcome(), "false B user");
  EXPECT_THAT(Sent("/game/event/end"), IsEmpty());
}

TEST_F(FacadeTest, AnInviteSharesThePlayersLinkOnceThereIsOne) {
  options.demo = true;
  // Does not wait for the login, so there is no link to share yet and the invite fails at once;
  // that is why outcome is read directly on the check below.
  Launch();
  QBSDK::Social::Invite("Join", "Play with me", Noted());
  EXPECT_EQ(outcome, "false ");
  AwaitLogin();

  for (const auto& [button, expected] : {std::pair{"Cancel", "false "}, {"Share", "true clipboard"}}) {
    QBSDK::Social::Invite("Join", "Play with me", Noted());
    Wait(1);
    Tap(fmt::format("ShareSheet/{}", button));
    EXPECT_EQ(Outcome(), expected);
  }
  // The shared text is the message, a line break and then the link.
  EXPECT_THAT(Single<platform::ShareStandIn>().shares.All().at(0).text, testing::StartsWith("Play with me\nhttp"));
}

TEST_F(FacadeTest, TheDemosButtonsPlayAdsAndMute) {
  LaunchDemo();
  std::vector<bool> playing;
  QBSDK::Ads::AdsStatusChange([&](bool now) { playing.push_back(now); });
  for (const char* button : {"ShowVidoe", "ShowInterstitial"}) {
    TapDemo(button);
    Wait(2);
  }
  // Each ad reports its start with true and its end with false, so two ads give four entries.
  EXPECT_THAT(playing, ElementsAre(true, false, true, false));

  // The button toggles: the first press stores 1, the second 0. The default of -1 would show that
  // nothing had been stored.
  for (const int muted : {1, 0}) {
    TapDemo("Mute");
    EXPECT_EQ(Preferences::Inst().GetInt("SoundVolumeMute", -1), muted);
  }
}

TEST_F(FacadeTest, AHostsViewGoesOnTopOfALayerIfItHasACanvas) {
  LaunchDemo();
  Global::GetController<RuleController>()->Show(1);
  Node& view = Node::Create("HostView");
  QBSDK::View::SetTopView(view, ViewLayer::Middle);
  // Without a Canvas the view is not taken in and stays without a parent; the same call succeeds
  // once it has one.
  EXPECT_EQ(view.Parent(), nullptr);

  const Canvas& canvas = view.Add<Canvas>();
  QBSDK::View::SetTopView(view, ViewLayer::Middle);
  EXPECT_EQ(view.Path(), "QuobinSDK/UICamera/HostView");
  EXPECT_EQ(canvas.order, 501);
}

TEST_F(FacadeTest, TheNetworkLibraryWithdrawsAndListsIt) {
  LaunchDemo(kFixedPrize);
  QBWithdrawLimitInfo option;
  QB::QelmNet::FetchWithdrawList(
      [&](bool, const auto&, const QBNetLib::Options& cash, const auto&...) { option = cash.at(0); });
  AwaitReplies();
  // The option must have arrived before it is used here. It costs 50 of the 60 cents, which leaves
  // 10, and its second payment type is the "CashApp" that both histories show, one as paymentType,
  // the other as zhifufangshi.
  QB::QelmNet::RequestWithdraw(option.costType, option.paymentTypes.at(1), "me@example.org", option.total, {});
  AwaitReplies();

  QBWithdrawRecord history;
  std::vector<QBTXRecordData> records;
  QB::QelmNet::FetchWithdrawHistroy(8, 0, [&](bool, const QBWithdrawRecord& answer) { history = answer; });
  QBSDK::QelmNet::FetchMicroTXHistory(0, [&](bool, float, const auto& answer) { records = answer; });
  AwaitReplies();
  EXPECT_EQ(Server().Books().cents, 10);
  EXPECT_EQ(history.total, .5f);
  EXPECT_EQ(history.recordList.at(0).total, .5f);
  EXPECT_EQ(history.recordList.at(0).paymentType, "CashApp");
  EXPECT_EQ(history.recordList.at(0).assetsType, 8);
  EXPECT_EQ(records.at(0).zhifufangshi, "CashApp");
}

TEST_F(FacadeTest, TheNetworkLibraryPlaysARoundAndSendsFreeRequests) {
  LaunchDemo(kFixedPrize);
  QBAdv round;
  std::string strategy, config;
  QB::GameNet::Settle(DoubledReq{kPassBox}, [&](bool, const QBGameFetchResponse& answer) { round = answer.adv; });
  QB::StrategyNet::Fetch("cashout", [&](bool, const QBStrategyResponse& answer) { strategy = answer.data.at(0).biz; });
  QB::GameNet::FetchGameConfig("shop", [&](bool, const auto& list) { config = list.at(0).id; });
  QBSDK::GameNet::FetchGameConfig("none", [&](bool success, const auto&) { outcome = success ? "found" : "missing"; });
  std::vector<std::string> answered;
  for (const char* method : {"get", "PUT"}) {
    // Copies method, because the loop's variable is gone by the time the answer comes. A
    // lower-case "get" is answered; "PUT" is not, so its callback stays silent.
    QB::GameNet::Request<QBBaseResponse>(
        NoRequest(), "/game/raffle", [&, method] { answered.push_back(method); }, method);
  }

  // Reading the outcome waits for the replies to the requests above, so round, strategy and config
  // are filled from here on.
  EXPECT_EQ(Outcome(), "missing");
  EXPECT_EQ(round.rewards.at(0).currency, "USD");
  EXPECT_EQ(round.rewards.at(0).total, .07f);
  // The asset type reaches a host only through the withdraw history.
  ASSERT_FALSE(round.zhanghuyue.empty());
  for (const auto* list : {&round.rewards, &round.balances, &round.zhanghuyue}) {
    for (const QBUserAccount& entry : *list) EXPECT_EQ(entry.assetsType, 0) << entry.currency;
  }
  EXPECT_THAT(round.extensions, testing::HasSubstr("dailyEnvelope"));
  EXPECT_EQ(strategy, "cashout");
  EXPECT_EQ(config, "shop");
  EXPECT_THAT(answered, ElementsAre("get"));
}

TEST_F(FacadeTest, ADataSourcesProvidersPrefixItsPlacementsAndEvents) {
  LaunchDemo();
  // Before a provider is set, events go out as named, with their level. With the game code
  // "multiple", "settleui_uidisplay" becomes "multiple_settleui_uidisplay" and gains the view
  // type, while a name that already has the prefix does not get it twice. The video provider
  // changes the first placement but not the one for doubling. An empty event name sends nothing.
  BIDataSource source("slot", AdScene::SLOT_VIDEO, AdScene::SLOT_DOUBLE);
  source.Track("multiple_settleui_uidisplay", {"level", 1});
  source.AddVideoCallBack([] { return "x"; });
  source.AddGameCodeCallBack([] { return "multiple"; });
  source.Track("");
  source.Track("settleui_uidisplay", {"level", 2});
  source.Track("multiple_settleui_uidisplay", {"level", 3, "a", "b"});

  EXPECT_EQ(source.GetVideoID(), "x_slot_video");
  EXPECT_EQ(source.GetDoubleVideoID(), "slot_double");
  EXPECT_EQ(source.GetGameCode(), "multiple");
  EXPECT_TRUE(source.HasLevel());
  EXPECT_THAT(Tracked("multiple_"), IsEmpty());
  EXPECT_THAT(Tracked("multiple_settleui_uidisplay"),
              ElementsAre(StringMap{{"level", "1"}}, StringMap{{"level", "2"}, {"view_type", "slot"}},
                          StringMap{{"view_type", "slot"}}));
}

// Writes into the host's own list, so that the order between listener and host can be checked; the
// host must therefore outlive it.
struct Listener : Object {
  explicit Listener(RecordingDelegate& host) : calls(host.calls) {}
  void OnClose() { calls.push_back("listener"); }

  std::vector<std::string>& calls;
};

// The show goes straight to the host. SettleComplete is no dismissal, so it calls just the
// feature. UserClose passes on first, to the listener and then the host, and the feature comes
// last. The listener is registered twice but heard once, and a single removal silences it before
// DeveloperClose.
TEST(ViewDelegareTest, ACloseTravelsThroughTheWrappersInOrder) {
  const auto host = std::make_shared<RecordingDelegate>();
  Listener listener(*host);
  const ViewDelegarePtr transfer = TransferViewDelegare::Wrap(host);
  transfer->RegistDestroyBack(listener.WhileAlive(&Listener::OnClose));
  transfer->RegistDestroyBack(listener.WhileAlive(&Listener::OnClose));
  const ViewDelegarePtr wrapper = View_ViewImp::Wrap(
      transfer, [&] { host->calls.push_back("feature"); }, View_ViewImp::PassOn::Dismissals);

  wrapper->OnShow();
  wrapper->OnDestroy(DismissReason::SettleComplete);
  wrapper->OnDestroy(DismissReason::UserClose);
  transfer->RemoveDestroyBack(listener.WhileAlive(&Listener::OnClose));
  wrapper->OnDestroy(DismissReason::DeveloperClose);

  EXPECT_THAT(host->calls, ElementsAre("OnShow", "feature", "listener", "OnDestroy(UserClose)", "feature",
                                       "OnDestroy(DeveloperClose)", "feature"));
}

TEST(ViewDelegareTest, AChainOutlivesTheCallThatDropsItAndIsThenFreed) {
  auto host = std::make_shared<RecordingDelegate>();
  // Watches the host without keeping it alive; it has to be taken before host is moved into the
  // chain.
  const std::weak_ptr watch = host;
  ViewDelegarePtr current = TransferViewDelegare::Wrap(std::move(host));
  // Drops the last outside reference while the chain is still running OnDestroy. The chain has to
  // hold itself until that call returns, and must let go afterwards.
  current->RegistDestroyBack([&] {
    current = nullptr;
    EXPECT_FALSE(watch.expired());
  });

  current->OnDestroy(DismissReason::UserClose);
  EXPECT_TRUE(watch.expired());
  // The pointer is null by now, and the call must simply come to nothing.
  current->OnShow();
}

}  // namespace
}  // namespace test
