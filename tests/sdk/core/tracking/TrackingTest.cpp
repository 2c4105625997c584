#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/tracking/UploadDataManager.h"
#include "sdk/framework/net/EncryUtil.h"
#include "tests/support/PhoneTest.h"

namespace test {
namespace {

using namespace Quobin::SDK;
using testing::ElementsAre;
using Tracker = AppsFlyerEventTracker;
using Row = std::vector<std::string>;

constexpr double kTick = 60, kDay = 24 * 3600;
constexpr std::size_t kGoogleId = 10, kName = 14;

Row Split(const std::string& text, char separator) {
  Row parts(1);
  for (const char c : text) c == separator ? void(parts.emplace_back()) : parts.back().push_back(c);
  return parts;
}

class TrackingTest : public PhoneTest {
 protected:
  TrackingTest() { Start(); }

  /// As after a login, with the start's own events out of the way.
  void LogIn() {
    PhoneInfoWrapper::ReadUnique("GAID:g");
    Wait(5.1);
    TakeRows();
    LoginUserInfo::QelmState() = SDKState::Success;
  }
  std::vector<Row> TakeRows() {
    std::vector<Row> rows;
    for (const JsonValue& post : TakePosts("/stat")) {
      for (const std::string& row : Split(post["logs"].Text(), '\x02')) rows.push_back(Split(row, '\x01'));
    }
    return rows;
  }
  Row TakeNames() {
    Row names;
    for (const Row& row : TakeRows()) names.push_back(row.at(kName));
    return names;
  }
  static JsonValue Queued() {
    std::string text = Files::Read(Files::InDataFolder(UploadDataManager::userEventTable)).value();
    text.pop_back();
    return JsonValue::Parse(EncryUtil::DecrypData(text)).value();
  }
};

TEST_F(TrackingTest, ArgumentsBecomeAMapOfTexts) {
  const std::pair<TrackArgs, std::optional<StringMap>> cases[] = {
      {TrackArgs(std::nullopt), std::nullopt},
      {{}, StringMap{}},
      {{"lone"}, std::nullopt},
      {{nullptr, 5}, StringMap{}},
      {{"a", 0, "b", nullptr, "c", .29f, 4, true}, StringMap{{"a", "0"}, {"b", "null"}, {"c", "0.29"}, {"4", "true"}}},
      {TrackArgs(StringMap{{"k", "v"}}).Add("e", eventGameTrack::app_open), StringMap{{"k", "v"}, {"e", "app_open"}}},
  };
  for (const auto& [args, map] : cases) {
    Tracker::Track("event", args);
    EXPECT_EQ(TakeEvents().at(0).values, map);
  }

  Tracker::Track("", {"a", 1});
  Tracker::Track("odd", {"a", 1, "b"});
  EXPECT_THROW(Tracker::Track("twice", {"a", 1, "a", 2}), std::invalid_argument);
  Tracker::TrackEvent("clash", "1", "2", "3", "4", "5", {{"errorMsg", "x"}});
  Tracker::TrackEvent("fixed", "1", "2", "3", "4", "5", {{"more", "x"}});
  EXPECT_EQ(Tracked("fixed").at(0).size(), 6u);
  EXPECT_THAT(TakeEventNames(), ElementsAre("fixed"));
}

TEST_F(TrackingTest, ThroughTheFacadeAnEmptyMapIsStillAMap) {
  QBSDK::EventTrack::TrackEvent("none");
  QBSDK::EventTrack::TrackEvent("empty", {});
  QBSDK::EventTrack::AppsFlyerTack("none");
  QBSDK::EventTrack::AppsFlyerTack("empty", {});
  std::vector<std::optional<StringMap>> values;
  for (const auto& event : TakeEvents()) values.push_back(event.values);
  EXPECT_THAT(values, ElementsAre(std::nullopt, StringMap{}, std::nullopt, StringMap{}));
}

TEST_F(TrackingTest, AnEventBecomesARowOfTheServersTable) {
  Tracker::Track(eventGameTrack::LRDraffle_time, {"level", 3});
  Tracker::Track("own", {"event_info", "a\x01z\x02", "event_value", 7, "event_status", "abc", "error_msg", ""});
  Tracker::Track("bare");
  LogIn();
  Wait(kTick);

  const std::vector<Row> rows = TakeRows();
  ASSERT_EQ(rows.size(), 3u);
  const auto middle = [](const Row& row) { return Row(row.begin() + kName, row.begin() + kName + 6); };
  for (const Row& row : rows) ASSERT_EQ(row.size(), 25u);
  EXPECT_EQ(rows[0][0], "2026-03-02 20:00:00");
  EXPECT_EQ(rows[0][kGoogleId], "g");
  EXPECT_THAT(middle(rows[0]), ElementsAre("LRDraffle_time", R"({"level":"3"})", "null", "1", "null", "178"));
  EXPECT_THAT(middle(rows[1]), ElementsAre("own", "a z ", "7", "0", "null", "0"));
  EXPECT_THAT(middle(rows[2]), ElementsAre("bare", "{}", "null", "1", "null", "0"));
}

TEST_F(TrackingTest, LifeCycleEventsWaitOnlyForTheNetworkAndAnIdentifier) {
  Tracker::Track("ordinary");
  Wait(6);
  Http::Inst().SetMode(NetMode::Off);
  PhoneInfoWrapper::ReadUnique("GAID:g");
  Background(1);
  Wait(6);
  EXPECT_TRUE(TakeNames().empty());

  Http::Inst().SetMode(NetMode::On);
  Wait(5.1);
  EXPECT_THAT(TakeNames(), testing::UnorderedElementsAre("app_open", "app_front", "app_exit", "app_front"));
  Wait(kTick);
  EXPECT_TRUE(TakeNames().empty());
}

TEST_F(TrackingTest, ATickSendsTheOldestHundred) {
  LogIn();
  for (int i = 0; i < 150; ++i) Tracker::Track(std::to_string(i));
  for (const auto& [count, first] : {std::pair(100u, "0"), {50u, "100"}}) {
    Wait(kTick);
    const Row names = TakeNames();
    ASSERT_EQ(names.size(), count);
    EXPECT_EQ(names.front(), first);
  }
  EXPECT_TRUE(Queued().Items().empty());
}

TEST_F(TrackingTest, ARowIsDroppedAfterFiveFailuresOrADay) {
  LogIn();
  AnswerWith("/stat", 500);
  Tracker::Track("refused");
  Wait(2 * kTick);
  EXPECT_EQ(Queued().Items().at(0)["times"].Text(), "2");
  Wait(4 * kTick);
  EXPECT_EQ(TakeNames(), Row(5, "refused"));
  EXPECT_TRUE(Queued().Items().empty());

  AnswerWith("/stat", 0);
  Tracker::Track("old");
  Background(kDay + 1);
  Wait(kTick);
  EXPECT_THAT(TakeNames(), testing::Not(testing::Contains("old")));
  EXPECT_TRUE(Queued().Items().empty());
}

TEST_F(TrackingTest, TheQueueOutlivesTheRunButNotItsDayOrItsFile) {
  const auto queuedNames = [] {
    Row names;
    const JsonValue queue = Queued();
    for (const JsonValue& record : queue.Items()) names.push_back(record["userEvent"]["event_name"].Text());
    return names;
  };
  Tracker::Track("kept");
  Start(Platform::Android, kDay - 1);
  EXPECT_THAT(queuedNames(), ElementsAre("app_open", "kept", "app_open"));
  Start(Platform::Android, 2);
  EXPECT_THAT(queuedNames(), ElementsAre("app_open", "app_open"));
  Files::Replace(Files::InDataFolder(UploadDataManager::userEventTable), "damaged");
  Start();
  EXPECT_THAT(queuedNames(), ElementsAre("app_open"));
}

TEST_F(TrackingTest, TheUserRecordNeedsAnIdentifierAndIsSentAgainAfterAFailure) {
  UploadDataManager::Inst().UploadUserInfo("nobody");
  LogIn();
  AnswerWith("/stat", 1);
  UploadDataManager::Inst().UploadUserInfo("u1");
  Wait(.1);
  const std::vector<JsonValue> posts = TakePosts("/stat");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["tb"].Text(), "ods_common_user_base_info_1");
  EXPECT_EQ(posts[0]["version"].Text(), "14");

  AnswerWith("/stat", 0);
  Wait(2 * kTick);
  const std::vector<Row> rows = TakeRows();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 41u);
  EXPECT_EQ(rows[0][31], R"({"facebook":0,"messenger":0,"instagram":0})");
  EXPECT_EQ(rows[0][34], "u1");
}

TEST_F(TrackingTest, EachInviteLinkGoesToItsOwnCallerAndIsKept) {
  StringMap links;
  const auto ask = [&](const char* caller, const char* linkId, const char* code, std::optional<StringMap> extra = {}) {
    AppsFlyerAdapter::GenerateInviteLink(linkId, code, extra, [&, caller](const std::string& link) {
      EXPECT_FALSE(links.contains(caller));
      links[caller] = link;
    });
  };
  ask("unconfigured", "", "A");
  Single<platform::AttributionStandIn>().linkError = "down";
  ask("failed", "id", "A");
  Wait(.1);
  Single<platform::AttributionStandIn>().linkError = "";
  ask("first", "id", "A");
  ask("extended", "id", "A", StringMap{{"k", "v"}});
  ask("again", "id", "A");
  Wait(.1);
  Start();
  ask("stored", "id", "A");

  const std::string plain = "https://invite.example/id?inviteCode=A";
  EXPECT_EQ(links, (StringMap{{"unconfigured", ""},
                              {"failed", ""},
                              {"first", plain},
                              {"again", plain},
                              {"extended", "https://invite.example/id?k=v&inviteCode=A"},
                              {"stored", plain}}));
}

}  // namespace
}  // namespace test
