/*
 * Checks the SDK login from the attribution answer through the user login and the configuration
 * request to the host's callback and the feature announcement. Start launches the demo, removes
 * its Demo object and then starts the SDK as the host would, writing the host callback and the
 * feature announcement into one list so that their order can be compared. A hook set as beforeSdk
 * prepares attribution, device or network, so it has to be set ahead of the launch it is meant
 * for. The later tests cover restarts, refused or malformed replies, the entrance gate and play
 * without a server.
 */
#include "engine/net/Http.h"
#include "engine/time/Clock.h"
#include "platform/standin/AttributionStandIn.h"
#include "platform/standin/DeviceStandIn.h"
#include "sdk/core/Core.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/SDKLogin.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using platform::AttributionStandIn;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCampaign = R"({"af_status":"Non-organic","media_source":"radio"})";

/// The SDK alone, started by the test as its host.
class LoginTest : public SdkTest {
 protected:
  // May be called repeatedly in one test, each call being a new run. The list is cleared and the
  // feature listener added before Init, so nothing of the login itself is missed. The login and
  // endedAt members are not reset: after a run whose host callback stays out they still hold the
  // values of the previous run.
  void Start() {
    options.demo = true;
    Launch();
    Get("Demo").Destroy();
    heard.clear();
    SDKBus::Listen<SDKBus::LoginABServer>([this] { heard.push_back("features"); });
    QBSDK::Quobin::Init([this](const LoginBackData& data) {
      heard.push_back(fmt::format("host {}", data.code));
      login = data;
      endedAt = Clock::Inst().RealTime();
    });
  }

  // Sets all three answers on each call, so a test that names only the data also resets the delay
  // to .1 seconds and clears an earlier error.
  static void Attribute(std::string data, double seconds = .1, std::string error = {}) {
    auto& attribution = Single<AttributionStandIn>();
    attribution.conversionData = std::move(data);
    attribution.conversionSeconds = seconds;
    attribution.conversionError = std::move(error);
  }

  // Yields one entry for each configuration request, so comparing the list checks the number of
  // requests as well as the channel they carried.
  [[nodiscard]] std::vector<std::string> ChannelsSent() const {
    std::vector<std::string> channels;
    for (const JsonValue& request : Sent("/ab")) channels.push_back(request["extensions"]["channel_sea"].Text());
    return channels;
  }

  std::vector<std::string> heard;
  LoginBackData login;
  // Minus one lies outside the tolerance of every expected time, so a login that never reached the
  // host cannot pass as one that ended at second 0.
  double endedAt = -1;
};

// The defaults describe an Android login that succeeds with the channel "radio"; a row names just
// what differs from that, in its input or its outcome.
struct ChainCase {
  const char* name;
  std::string conversion = kCampaign;
  double conversionSeconds = .1;
  std::string conversionError, refusedPath, config;
  Platform platform = Platform::Android;
  bool deviceAnswers = true;

  // The order matters: on success the host is told before the features are announced.
  std::vector<std::string> heard{"host 0", "features"};
  /// When the host hears, to the second.
  double seconds = 0;
  std::vector<std::string> channels{"radio"};
  SDKState state = SDKState::Success;
};

class LoginChainTest : public LoginTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(LoginChainTest, EndsOnceAndInTime) {
  const ChainCase& chain = GetParam();
  application.platform = chain.platform;
  options.config = chain.config;
  Refuse(chain.refusedPath);
  // Captures by reference, which is sound because the hook is used by the Start below, while the
  // test's locals are still alive.
  beforeSdk = [&] {
    Attribute(chain.conversion, chain.conversionSeconds, chain.conversionError);
    Single<platform::DeviceStandIn>().answers = chain.deviceAnswers;
  };
  Start();
  // Runs past both the 60 seconds at which the wait for a channel ends and the latest conversion
  // at 70, so a second callback caused by a late answer would show up in the list.
  Wait(75);

  EXPECT_EQ(heard, chain.heard);
  EXPECT_NEAR(endedAt, chain.seconds, .5);
  EXPECT_EQ(ChannelsSent(), chain.channels);
  EXPECT_EQ(LoginUserInfo::SDKState(), chain.state);
  // The one row with a configuration of its own ends before any user request succeeds and expects
  // no such event; the rows with an empty configuration expect exactly one.
  EXPECT_EQ(Sent("/stat", "ods_common_user_base_info_1").size(), chain.config.empty() ? 1 : 0);
}

// A conversion after 20 seconds ends the login at 20 with "radio"; one after 70 comes too late, so
// the login ends at 60 with "unknown". A failed, unreadable or empty answer does not shorten the
// wait, not even when it is there from the start. A refused user login sends no configuration
// request, hence the empty channel list.
INSTANTIATE_TEST_SUITE_P(
    Orders, LoginChainTest,
    testing::ValuesIn(std::vector<ChainCase>{
        {.name = "ChannelBeforeTheUserLogin", .conversionSeconds = 0},
        {.name = "ChannelDuringTheWait", .conversionSeconds = 20, .seconds = 20},
        {.name = "ChannelAfterTheWait", .conversionSeconds = 70, .seconds = 60, .channels = {"unknown"}},
        {.name = "ChannelNever", .conversion = "", .seconds = 60, .channels = {"unknown"}},
        {.name = "ChannelFails", .conversion = "", .conversionError = "down", .seconds = 60, .channels = {"unknown"}},
        {.name = "ChannelUnreadable", .conversion = "[", .seconds = 60, .channels = {"unknown"}},
        {.name = "NoChannelEarly", .conversion = "{}", .conversionSeconds = 0, .seconds = 60, .channels = {"unknown"}},
        {.name = "EditorDoesNotWait", .conversion = "", .platform = Platform::Editor, .channels = {"unknown"}},
        {.name = "OnAnIPhone", .platform = Platform::IPhone},
        {.name = "PlugInSilent", .deviceAnswers = false, .seconds = 10},
        {.name = "LimitsRefused", .refusedPath = "/zhanghu/qiaduoshaofan"},
        {.name = "ConfigurationRefused", .refusedPath = "/ab", .heard = {"host 1"}, .state = SDKState::Failed},
        {.name = "UserRefused",
         .refusedPath = "/user/login",
         .heard = {"host 1"},
         .channels = {},
         .state = SDKState::Initing},
        {.name = "NoSecret",
         .config = R"({"appSecret":""})",
         .heard = {"host -1"},
         .channels = {},
         .state = SDKState::None},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(LoginTest, HandsTheHostThePlayerAndKeepsThemOverARestart) {
  // This is -12600 seconds, expected as "GMT-03:30". The half hour reveals code that handles whole
  // hours alone, and the negative sign code that rounds the wrong way.
  application.utcOffsetSeconds = -(3 * 3600 + 1800);
  options.scenario = R"({"player": {"coins": 20000001, "cents": 29, "earlierDays": 2}})";
  beforeSdk = [] { Attribute(kCampaign); };
  Start();
  AwaitLogin();

  // The amount is above 2^24 and odd, so passing it through a float anywhere would turn it into
  // 20000000.
  EXPECT_EQ(login.balance_coin, 20'000'001);
  EXPECT_EQ(login.balance_cash, .29);
  EXPECT_EQ(login.identity, 1);
  // Two earlier days plus today make three.
  EXPECT_EQ(login.active_days, 3);
  EXPECT_EQ(login.register_days, 3);
  EXPECT_EQ(login.serverTime, "2026-03-02 08:30:00");
  EXPECT_EQ(Sent("/user/login").at(0)["shiqu"].Text(), "GMT-03:30");
  EXPECT_EQ(Sent("/ab").at(0)["extensions"]["active_days"].Text(), "3");
  EXPECT_THAT(Tracked("user_is_channel"), ElementsAre(StringMap{{"state", "1"}}));
  EXPECT_EQ(Tracked("network_time_qelm").size(), 1);
  EXPECT_THAT(LoginUserInfo::moneyWithdrawDatas().value().at(0).paymentTypes,
              ElementsAre("Paypal", "CashApp", "giftcard-amazon"));
  EXPECT_GT(LoginUserInfo::coinWithdrawDatas().value().at(0).cost, 0);

  const std::string userId = login.userId;
  // The second run gets no conversion data, so the "radio" it sends can come only from what the
  // first run stored.
  beforeSdk = [] { Attribute(""); };
  Start();
  AwaitLogin();
  EXPECT_EQ(login.userId, userId);
  EXPECT_THAT(ChannelsSent(), ElementsAre("radio")) << "the stored channel needs no wait";
}

TEST_F(LoginTest, TheFeaturesWaitForTheConfigurationWhenTheLimitsComeFirst) {
  LoopbackServer server;
  server.Serve("/user/login", R"({"code":0,"msg":"","data":{"extensions":{"active_days":"many"}}})");
  server.Serve(ServerNet::withdrawlimit, R"({"code":0,"msg":"","data":{}})");
  // Two 503 replies come before the good one, which delays the configuration until the limits have
  // arrived. The login thus has to repeat the request to succeed at all.
  server.On("/ab", {{.status = 503}, {.status = 503}, {.body = R"({"code":0,"msg":"","data":[]})"}});
  options.config = fmt::format(R"({{"serverUrl": "{}"}})", server.Url());
  Start();
  // Added after Start, because Start empties the list, and ahead of AwaitLogin, during which the
  // limits arrive.
  SDKBus::Listen<SDKBus::CoinWithdrawListChanged>([this] { heard.push_back("limits"); });
  AwaitLogin();

  EXPECT_THAT(heard, ElementsAre("limits", "host 0", "features"));
  // The reply gave "many" for the active days; text that is no number reads as 0 and does not fail
  // the login.
  EXPECT_EQ(login.active_days, 0);
  // The server is a local of this test, so the SDK is shut down while the server still exists.
  Quit();
}

TEST_F(LoginTest, ALaterStrategyRequestAnnouncesFreshLimits) {
  Start();
  AwaitLogin();
  SDKLogin::Inst().FetchAb("cashout", {});
  AwaitReplies();
  // The second "features" belongs to the later request; the host's login callback is not repeated.
  EXPECT_THAT(heard, ElementsAre("host 0", "features", "features"));
}

TEST_F(LoginTest, BindsAnInvitersCodeUntilItHasSucceededOnce) {
  // Returns how many invitation requests with this code the new run sent. Two seconds cover both
  // delays used below, 0 and 1.
  const auto run = [this](double seconds) {
    beforeSdk = [=] { Attribute(R"({"media_source":"af_app_invites","inviteCode":"ABC"})", seconds); };
    Start();
    Wait(2);
    return Sent("/game/invitation", R"({"code":"ABC"})").size();
  };
  // The refused first attempt must not count as done, so the second run sends the code again. That
  // one succeeds, and the third run stays silent although attribution delivers the same code.
  Refuse("/game/invitation");
  EXPECT_EQ(run(0), 1) << "known before the login";
  Answer("/game/invitation", "null");
  EXPECT_EQ(run(1), 1) << "known after it";
  EXPECT_EQ(run(1), 0);
}

// Both replies report success but carry null as data. The host must hear one failure with code 1,
// and no features may be announced.
TEST_F(LoginTest, ASuccessWithoutItsRecordFailsTheLogin) {
  for (const char* path : {"/user/login", "/ab"}) {
    Answer(path, "null");
    Start();
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("host 1")) << path;
  }
}

TEST_F(LoginTest, TheGateFollowsTheSwitchesAndIsNotFixedByAnEarlyLook) {
  using enum EntranceType;
  // Asks the gate afresh on each call and collects in ascending order of the enum, which is the
  // order the expectations rely on.
  const auto open = [] {
    std::vector<EntranceType> entrances;
    for (int value = 0; value < QBEntrance::kEntranceCount; ++value) {
      if (QBEntrance::Available()[EntranceType(value)]) entrances.push_back(EntranceType(value));
    }
    return entrances;
  };

  Answer("/ab", R"([{"fields": [{"fkey": "force_display", "fvalue": "9"}, {"fkey": "RewardModel", "fvalue": "0"}]},
                    {"fields": [{"fkey": "force_hide", "fvalue": "3"}, {"fkey": "force_hide", "fvalue": ""},
                                {"fkey": "force_display", "fvalue": "1,3, 5,,2,21,99"}]}])");
  Start();
  // Looks before the login has finished, when nothing is open. The same question after the login
  // must give the new answer, so the gate may not keep this early one.
  EXPECT_THAT(open(), IsEmpty());
  AwaitLogin();
  EXPECT_THAT(open(), ElementsAre(Turntable, Slot, WithdrawCoinCanEnter));

  // The sandbox keeps a table of the codes of its own.
  SetReplyHook({});
  // Closes one entrance by its name in each run and expects every other one to be open, so a code
  // that differs between the two tables would close the wrong entrance. The three skipped values
  // are not closed in turn but still count among the open ones.
  for (int value = 0; value < QBEntrance::kEntranceCount; ++value) {
    const auto entrance = EntranceType(value);
    if (entrance == Other || entrance == PickOne || entrance == Card) continue;
    options.scenario = fmt::format(R"({{"entrances": {{"{}": false}}}})", EnumName(entrance));
    Start();
    AwaitLogin();
    EXPECT_THAT(open(), testing::AllOf(testing::SizeIs(QBEntrance::kEntranceCount - 1),
                                       testing::Not(testing::Contains(entrance))));
  }
}

TEST_F(LoginTest, AGateRefusesForTheLoginFirstAndTracksWhy) {
  constexpr EntranceGate kWheel{EntranceType::Turntable, "Turntable_touchoff"};
  options.scenario = R"({"entrances": {"Turntable": false}})";
  Start();
  EXPECT_FALSE(kWheel.Admits(host));
  AwaitLogin();
  EXPECT_FALSE(kWheel.Admits(host));
  // A gate without an event name and without a host still refuses; the lists below show that it
  // neither calls a host nor tracks anything.
  EXPECT_FALSE(EntranceGate{EntranceType::Turntable}.Admits(nullptr));
  EXPECT_TRUE(EntranceGate{EntranceType::Slot}.Admits(host));
  EXPECT_TRUE(EntranceGate{}.Admits(host));

  // The same closed wheel gives two reasons: before the login it is the missing login, and only
  // afterwards the switch.
  EXPECT_THAT(host->calls, ElementsAre("OnFailed(NotInitialized)", "OnFailed(ServerNo)"));
  EXPECT_THAT(Tracked("Turntable_touchoff"),
              ElementsAre(StringMap{{"result", "0"}, {"reason", "SDK未初始化"}},
                          StringMap{{"result", "0"}, {"reason", "不是激励用户或强制隐藏"}}));
}

TEST_F(LoginTest, WithTheServerDownThePuzzleIsPlayable) {
  // The network goes off before the SDK starts, so no request of the login can succeed, yet level
  // 1 must lead on to level 2.
  beforeSdk = [] { Http::Inst().SetMode(NetMode::Off); };
  Play(1);
  ClearLevel();
  EXPECT_EQ(ReadBoard().level, 2);
  EXPECT_FALSE(LoginUserInfo::IsLoggedIn());
}

}  // namespace
}  // namespace test
