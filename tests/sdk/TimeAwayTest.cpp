#include <set>

#include "engine/drive/Console.h"
#include "engine/time/Clock.h"
#include "sdk/activities/signin/GameSignInModel.h"
#include "sdk/cashout/mdg/MDGModel.h"
#include "tests/sdk/cashout/tasks/TasksTest.h"

namespace test {
namespace {

using testing::Contains;

constexpr double kHour = 3600, kDay = 24 * kHour;
/// The test's Monday begins here.
constexpr std::int64_t kMidnightMs = 1'772'452'800'000 - 12 * 3'600'000;
constexpr auto kEntry = "m_ThreeDayGift/open_btn";
constexpr auto kOfflineGift = "OfflineGameView";
/// One offline gift a day, for a minute away.
constexpr auto kOfflineRules = R"("rounds": {"daverevi__offlinegift": {"playCountdown": 60, "perDay": 1,
    "freePerDay": 0, "prizes": [{"coins": 300}]}})";

/// A player who signed in and joined the three-day gift, then left the app in one of the ways that phones do.
class TimeAwayTest : public TasksTest {
 public:
  /// At that time of Monday.
  void Begin(double secondsAfterMidnight) {
    application.wallClockMs = kMidnightMs + static_cast<std::int64_t>(secondsAfterMidnight * 1000);
    Configure("common_threedays", R"([{"id": "Login", "title": "Log in", "target": 1},
                                      {"id": "Bubble", "title": "Pop", "target": 5}])");
    LaunchPuzzle(SaveAtLevel(2), Only({"ThreeDayGift", "SignIn", "Offline"}, kOfflineRules));
    Reach("MDGStartTaskView/Clam");
    Wait(1);
    Reach("m_7Days");
    Reach("btnGet");
    Settle();
    Reach("btnClose");
    QBSDK::MDG::UpdateProgress("Bubble", 2);
    ASSERT_FALSE(Sees("m_7Days/m_RedDot"));
    Background(60);
    ClaimTheOfflineGift();
  }
  void ClaimTheOfflineGift() {
    Reach("BtnBox_0");
    Settle();
  }

  /// What the sandbox says of the sign-in now, asked apart from the app.
  CheckInfo SandboxSignIn() {
    std::optional<CheckInfo> said;
    ServerNet::Inst().BeginGame("checkin", [&](const ExcitationRewardRes& res) {
      said = res.Succeeded() ? CheckInfo::Of(res.data.adv) : std::nullopt;
    });
    EXPECT_TRUE(WaitUntil([&] { return said.has_value(); }));
    return said.value_or(CheckInfo());
  }
  /// Whether the sandbox has an offline gift left for today.
  bool SandboxHasAnOfflineGift() {
    std::optional<bool> said;
    ServerNet::Inst().BeginGame("daverevi__offlinegift", [&](const ExcitationRewardRes& res) {
      const BoxGameInfo today = ServerNet::StringToObject(res.data.adv.extensions.Dump());
      said = res.Succeeded() && today.dailyEnvelope < today.dailyEnvelopeMax;
    });
    EXPECT_TRUE(WaitUntil([&] { return said.has_value(); }));
    return said.value_or(false);
  }
  /// Seconds left by the sandbox's clock, which keeps to the world's time whatever the device says.
  static double SecondsLeft() {
    const double serverNow =
        static_cast<double>(engine::Clock::Inst().WorldUtcNowMs()) / 1000 + engine::Clock::Inst().UtcOffsetSeconds();
    return static_cast<double>(MDGModel::EndDateTime()->ms) / 1000 - serverNow;
  }
  static std::int64_t CountdownSeconds(const std::string& text) {
    int hours = 0, minutes = 0, seconds = 0;
    std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
    return hours * 3600 + minutes * 60 + seconds;
  }

  /// Brings the app, in front, across the next whole hour of the world's time.
  void AcrossTheNextHour() {
    const double second = static_cast<double>(engine::Clock::Inst().WorldUtcNowMs()) / 1000;
    Background(std::ceil(second / kHour) * kHour - second - 2);
    Wait(4);
  }

  /// Opens what a player would open on the return, and holds it against the sandbox.
  void ExpectTheDayAsTheSandboxHasIt(const std::string& trip, bool cameBack) {
    SCOPED_TRACE(trip);
    const CheckInfo said = SandboxSignIn();
    const bool newDay = !said.Claimed();

    const bool welcomed = cameBack && SandboxHasAnOfflineGift();
    EXPECT_EQ(Sees(kOfflineGift), welcomed);
    if (welcomed) ClaimTheOfflineGift();

    if (SecondsLeft() > 0) {
      EXPECT_NEAR(static_cast<double>(CountdownSeconds(TextOf("leavetime"))), SecondsLeft(), 2);
      Reach(kEntry);
      EXPECT_NEAR(static_cast<double>(CountdownSeconds(TextOf("Main/time"))), SecondsLeft(), 2);
      EXPECT_THAT(Rows(), Contains(newDay ? "Bubble 0/5" : "Bubble 2/5"));
      EXPECT_THAT(Rows(), Contains("Login 1/1"));
      Reach("MDGMainTaskView/close");
    } else {
      // The end has come while the app waited: the wheel, and then the award.
      Reach("SpinBtn");
      Wait(6);
      Reach("DefultCoreUser/Claim");
      Settle();
    }

    EXPECT_EQ(Sees("m_7Days/m_RedDot"), newDay);
    Reach("m_7Days");
    EXPECT_EQ(Sees("btnGet"), newDay);
    EXPECT_EQ(Sees(fmt::format("day{}/light", said.today)), newDay);
    if (newDay) {
      Reach("btnGet");
      Settle();
      EXPECT_FALSE(Sees("btnGet"));
    }
    Reach("btnClose");
    EXPECT_FALSE(Sees("m_7Days/m_RedDot"));
    EXPECT_TRUE(IsPlayFree());
  }
};

/// Where on Monday the trip starts, and how the player is away.
struct Trip {
  const char* name;
  double start;
  std::function<void(TimeAwayTest&)> away;
  bool cameBack = true;
};

class TimeAwayTrip : public TimeAwayTest, public testing::WithParamInterface<Trip> {};

/// Sets the device's clock as the driver's console does.
void SetClock(TimeAwayTest& t, double secondsAhead) {
  ASSERT_EQ(engine::Console(t).Execute(fmt::format("clock {}", secondsAhead)), R"({"ok":true})");
}

TEST_P(TimeAwayTrip, EachFeatureOffersWhatTheSandboxHasForThatDay) {
  Begin(GetParam().start);
  GetParam().away(*this);
  Wait(1);
  ExpectTheDayAsTheSandboxHasIt(GetParam().name, GetParam().cameBack);
}

INSTANTIATE_TEST_SUITE_P(Trips, TimeAwayTrip,
                         testing::Values(Trip{"TwoHours", 12 * kHour, [](TimeAwayTest& t) { t.Background(2 * kHour); }},
                                         Trip{"ANightAcrossMidnight", 22 * kHour,
                                              [](TimeAwayTest& t) { t.Background(10 * kHour); }},
                                         Trip{"ThreeDays", 12 * kHour, [](TimeAwayTest& t) { t.Background(3 * kDay); }},
                                         Trip{"LeftOpenAcrossMidnight", kDay - 180,
                                              [](TimeAwayTest& t) {
                                                const auto untilMidnight =
                                                    kMidnightMs + 86'400'000 - engine::Clock::Inst().UtcNowMs();
                                                ASSERT_GT(untilMidnight, 0);
                                                t.Wait(static_cast<double>(untilMidnight) / 1000 + 5);
                                              },
                                              false},
                                         Trip{"ClockSetBackAnHour", kHour / 3,
                                              [](TimeAwayTest& t) {
                                                engine::Clock::Inst().SetDeviceClock(-kHour);
                                                t.Background(60);
                                              }},
                                         // A player who sets the clock ahead gains no hour of the gift.
                                         Trip{"ClockAhead73Hours", 12 * kHour,
                                              [](TimeAwayTest& t) {
                                                SetClock(t, 73 * kHour);
                                                t.Background(60);
                                              }},
                                         Trip{"ClockAheadADay", 12 * kHour,
                                              [](TimeAwayTest& t) {
                                                SetClock(t, kDay);
                                                t.Background(1);
                                              }},
                                         Trip{"ClockBackThreeDaysAndRightAgain", 12 * kHour,
                                              [](TimeAwayTest& t) {
                                                SetClock(t, -3 * kDay);
                                                t.Background(kDay / 2);
                                                SetClock(t, 0);
                                                t.Background(kDay / 2);
                                              }},
                                         // Asleep, the phone's real clock stands still; the boot clock does not.
                                         Trip{"AsleepTwoHours", 12 * kHour,
                                              [](TimeAwayTest&) {
                                                engine::Runtime::Inst().SetPaused(true);
                                                engine::Clock::Inst().Sleep(2 * kHour);
                                                engine::Runtime::Inst().SetPaused(false);
                                              }}),
                         [](const testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

/// A change that parts the device's day from the server's while the app runs: at that time of Monday, then done.
struct Shift {
  const char* name;
  double start;
  std::function<void(TimeAwayTest&)> change;
};

class DayShift : public TimeAwayTest, public testing::WithParamInterface<Shift> {};

// The sandbox's day is the one that counts; the device's date may turn an hour before it, or after it, or not at all.
TEST_P(DayShift, TheSignInShowsWhatTheSandboxSaysOfEachHour) {
  application.wallClockMs = kMidnightMs + static_cast<std::int64_t>(GetParam().start * 1000);
  LaunchDemo(Only({"SignIn"}));
  Reach("QBSignInView/mBtn");
  Reach("btnGet");
  Settle();
  Reach("btnClose");
  GetParam().change(*this);
  Wait(1);

  for (int hour = 0; hour < 26; ++hour) {
    SCOPED_TRACE(testing::Message() << GetParam().name << ", world time " << engine::Clock::Inst().WorldUtcNowMs());
    const bool newDay = !SandboxSignIn().Claimed();
    ASSERT_EQ(Sees("QBSignInView/mPoint"), newDay) << hour;
    Reach("QBSignInView/mBtn");
    ASSERT_EQ(Sees("btnGet"), newDay) << hour;
    Reach("btnClose");
    AcrossTheNextHour();
  }
}

INSTANTIATE_TEST_SUITE_P(Shifts, DayShift,
                         testing::Values(Shift{"SummerTimeBegins", kHour - 60,
                                               [](TimeAwayTest& t) {
                                                 // At one o'clock in the running app.
                                                 const auto ms = engine::Clock::Inst().WorldUtcNowMs() - kMidnightMs;
                                                 t.Wait(kHour - static_cast<double>(ms) / 1000);
                                                 engine::Clock::Inst().SetUtcOffset(kHour);
                                               }},
                                         Shift{"FlownEastAtNight", 22 * kHour,
                                               [](TimeAwayTest&) { engine::Clock::Inst().SetUtcOffset(3 * kHour); }},
                                         Shift{"FlownWestAtNight", 22 * kHour,
                                               [](TimeAwayTest&) { engine::Clock::Inst().SetUtcOffset(-5 * kHour); }},
                                         Shift{"ClockAnHourAheadBeforeMidnight", 23 * kHour + 1800,
                                               [](TimeAwayTest&) { engine::Clock::Inst().SetDeviceClock(kHour); }}),
                         [](const testing::TestParamInfo<Shift>& info) { return std::string(info.param.name); });

/// A server whose zone goes into or out of summer time on the next night, as in 2024, and a player in another zone.
struct ServerZone {
  const char* name;
  /// Noon at the server the day before, in Unix seconds.
  std::int64_t start;
  int offsetBefore;
  std::int64_t change;
  int offsetAfter;
  int deviceOffset;

  [[nodiscard]] int OffsetAt(std::int64_t unixSeconds) const {
    return unixSeconds < change ? offsetBefore : offsetAfter;
  }
};

class ServerSummerTime : public TimeAwayTest, public testing::WithParamInterface<ServerZone> {
 public:
  [[nodiscard]] static std::int64_t ServerDay() {
    const std::int64_t now = engine::Clock::Inst().WorldUtcNowMs() / 1000;
    return (now + GetParam().OffsetAt(now)) / 86400;
  }
  void Claim() {
    Reach("btnGet");
    Settle();
    m_claimed.insert(ServerDay());
  }

  std::set<std::int64_t> m_claimed;
};

// Running on through the server's change of clocks, with no new login: the game's day turns at the server's midnight,
// neither an hour before nor after it.
TEST_P(ServerSummerTime, TheSignInTurnsAtTheServersMidnight) {
  application.wallClockMs = GetParam().start * 1000;
  application.utcOffsetSeconds = GetParam().deviceOffset;
  options.sandboxUtcOffset = [zone = GetParam()](std::int64_t now) { return zone.OffsetAt(now); };
  LaunchDemo(Only({"SignIn"}));
  Reach("QBSignInView/mBtn");
  Claim();
  Reach("btnClose");

  for (int hour = 0; hour < 48; ++hour) {
    SCOPED_TRACE(testing::Message() << GetParam().name << ", world time " << engine::Clock::Inst().WorldUtcNowMs());
    const bool newDay = !m_claimed.contains(ServerDay());
    ASSERT_EQ(Sees("QBSignInView/mPoint"), newDay) << hour;
    Reach("QBSignInView/mBtn");
    ASSERT_EQ(Sees("btnGet"), newDay) << hour;
    if (newDay) Claim();
    Reach("btnClose");
    AcrossTheNextHour();
  }
  EXPECT_EQ(m_claimed.size(), 3);
  const auto ends = Server().Journal("/game/event/end");
  EXPECT_EQ(std::ranges::count_if(ends, [](const auto& end) { return end.body.find("checkin") != end.body.npos; }), 3);
}

constexpr int kTokyo = 9 * 3600;
constexpr std::int64_t kNewYorkFalls = 1'730'613'600, kNewYorkSprings = 1'710'054'000;
constexpr std::int64_t kSydneyFalls = 1'712'419'200, kSydneySprings = 1'728'144'000;

INSTANTIATE_TEST_SUITE_P(
    Zones, ServerSummerTime,
    testing::Values(
        ServerZone{"NewYorkFallsBackPlayerInUtc", 1'730'563'200, -4 * 3600, kNewYorkFalls, -5 * 3600, 0},
        ServerZone{"NewYorkFallsBackPlayerInTokyo", 1'730'563'200, -4 * 3600, kNewYorkFalls, -5 * 3600, kTokyo},
        ServerZone{"NewYorkSpringsAheadPlayerInUtc", 1'710'003'600, -5 * 3600, kNewYorkSprings, -4 * 3600, 0},
        ServerZone{"NewYorkSpringsAheadPlayerInTokyo", 1'710'003'600, -5 * 3600, kNewYorkSprings, -4 * 3600, kTokyo},
        ServerZone{"SydneyFallsBackPlayerInUtc", 1'712'365'200, 11 * 3600, kSydneyFalls, 10 * 3600, 0},
        ServerZone{"SydneyFallsBackPlayerInTokyo", 1'712'365'200, 11 * 3600, kSydneyFalls, 10 * 3600, kTokyo},
        ServerZone{"SydneySpringsAheadPlayerInUtc", 1'728'093'600, 10 * 3600, kSydneySprings, 11 * 3600, 0},
        ServerZone{"SydneySpringsAheadPlayerInTokyo", 1'728'093'600, 10 * 3600, kSydneySprings, 11 * 3600, kTokyo}),
    [](const testing::TestParamInfo<ServerZone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
