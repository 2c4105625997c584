/*
 * Checks when the player is asked for a rating, what is remembered of the answer and where the
 * rating leads. A test sets the balance and the stored record, brings an award to the controller
 * through Check() or a played round, then taps stars and buttons as a player would. The record
 * under the "comment" key ties the askings together: its date, result and index decide whether the
 * next award may ask again. Days therefore pass by Background() or a relaunch, not by a fresh
 * fixture.
 */
#include "engine/storage/Preferences.h"
#include "platform/standin/LinkStandIn.h"
#include "sdk/activities/comment/CommentController.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kWindow = "CommentView";
constexpr const char* kThanks = "Thanks for your feedback";
constexpr double kHour = 3600;

class CommentTest : public SdkTest {
 protected:
  // Hands the controller an award with no round behind it. The defaults, a total of 1 with asset
  // 8, are enough at a balance of 10, so a test need change just the condition it is about.
  static void Check(const std::string& total = "1", int asset = 8) {
    Adv adv;
    adv.rewards.emplace_back().total = total;
    adv.rewards[0].zichanleixing = asset;
    Global::GetController<CommentController>()->CheckComment(adv, nullptr);
  }
  static std::string Stored() { return Preferences::Inst().GetString("comment"); }
  void LaunchRich() {
    // 1000 cents make the balance of 10 that the table below shows to be just enough.
    LaunchDemo(R"({"player": {"cents": 1000}, "everyRound": {"video": false, "doubled": 0, "interstitialEvery": 0},
                   "rounds": {"daverevi__autogame": {"prizes": [{"cents": 100}]},
                              "achievement": {"prizes": [{"cents": 100}, {"coins": 1}, {"coins": 1}, {"coins": 1}]}}})");
  }
  static std::string Record(std::string_view date, int result, int index) {
    return fmt::format(R"({{"date":"{}","result":{},"index":{}}})", date, result, index);
  }
  static std::string Day(int offset) { return DateTime::Now().AddDays(offset).ToString("%F"); }
  static platform::LinkStandIn& Links() { return Single<platform::LinkStandIn>(); }
};

TEST_F(CommentTest, AsksOnlyAWellRewardedPlayerWhoIsDue) {
  // Each row differs from a passing one in what it tests: 9.99 falls short of a balance of 10, 0.5
  // is too little with asset 8, and 5 too little with asset 0, yet a total that is no number still
  // asks. A broken record counts as none. Against a clock on 2026-03-02, a record of the same day
  // blocks, index 2 of the day before does not, index 3 does, and a given rating of 3 blocks even
  // two months later.
  const struct {
    double cash;
    const char* total;
    int asset;
    const char* stored;
    bool asked;
  } cases[] = {
      {10, "1", 8, "", true},
      {9.99, "1", 8, "", false},
      {10, "0.5", 8, "", false},
      {10, "5", 0, "", false},
      {10, "many", 0, "", true},
      {10, "1", 8, "{broken", true},
      {10, "1", 8, R"({"date":"2026-03-02","result":0,"index":1})", false},
      {10, "1", 8, R"({"date":"2026-03-01","result":0,"index":2})", true},
      {10, "1", 8, R"({"date":"2026-03-01","result":0,"index":3})", false},
      {10, "1", 8, R"({"date":"2026-01-01","result":3,"index":1})", false},
  };
  LaunchDemo();
  for (const auto& [cash, total, asset, stored, asked] : cases) {
    LoginUserInfo::SetAccount(LoginUserInfo::currency(), cash);
    Preferences::Inst().SetString("comment", stored);
    Check(total, asset);
    EXPECT_EQ(Sees("CommentView"), asked) << cash << " " << total << " " << stored;
    // A window left open by one row would be seen by the next.
    Global::GetController<CommentController>()->Close();
  }
}

TEST_F(CommentTest, LaterDropsTheStarsAndAHighRatingWaitsForTheReturnFromTheStore) {
  LaunchDemo(R"({"player": {"cents": 1000}, "entrances": {"Offline": false}})");
  Check();
  Wait(.6);
  Tap("StarBtn/5");
  Tap("Later_btn");
  EXPECT_EQ(Stored(), R"({"date":"2026-03-02","result":0,"index":1})");

  Background(24 * 3600);
  Check();
  Wait(.6);
  Tap("StarBtn/4");
  Tap("Commit_btn");
  // The rating is stored while the window still stands, so it survives if the player never comes
  // back from the store.
  EXPECT_EQ(Stored(), R"({"date":"2026-03-03","result":4,"index":2})");
  EXPECT_TRUE(Sees("CommentView"));
  Background(5);
  EXPECT_FALSE(Sees("CommentView"));
  EXPECT_EQ(Toast(), "Thanks for your feedback");
}

TEST_F(CommentTest, AnIPhoneGetsTheStoresOwnPromptTwoDaysApart) {
  application.platform = Platform::IPhone;
  LaunchDemo(R"({"player": {"cents": 1000}, "entrances": {"Offline": false}})");
  // The checks fall 0, 30 and 49 hours after the start. 30 hours are short of two days and 49 are
  // past them, so three checks give two prompts.
  for (const int hours : {0, 30, 19}) {
    Background(hours * 3600);
    Check();
  }
  EXPECT_FALSE(Sees("CommentView"));
  EXPECT_THAT(TakeEventNames("Rate_"), testing::ElementsAre("Rate_touchOff1", "Rate_touchOff2"));
}

TEST_F(CommentTest, ItNeedsARewardUserTheSwitchAndAnAward) {
  LaunchRich();
  for (bool* condition : {&LoginUserInfo::Identity(), &SDKConfigSetting::Instance().appReview}) {
    *condition = false;
    Check();
    *condition = true;
  }
  Global::GetController<CommentController>()->CheckComment({}, nullptr);
  EXPECT_FALSE(Sees(kWindow));
  // Had a refused check left a record for today, this one would be refused too.
  Check();
  EXPECT_TRUE(Sees(kWindow));
}

TEST_F(CommentTest, AClaimAndAnAchievementBringItOnTwoDaysAndLeaveNoBannerBehind) {
  LaunchRich();
  QBSDK::PopGame::Show(host);
  Wait(.6);
  Tap("btn_free");
  ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_claim"); }));
  Tap("btn_claim");
  Wait(.6);
  EXPECT_FALSE(Sees("Commit_btn"));
  Tap("StarBtn/5");
  Tap("Later_btn");
  EXPECT_EQ(Stored(), Record(Day(0), 0, 1));
  EXPECT_FALSE(AdAdapter::bannerPlaying());

  Launch(24 * kHour);
  AwaitLogin();
  QBSDK::Achievement::Show(0, {}, host);
  Wait(.6);
  Tap("GameAchievementsView/btn_unlock");
  Wait(.6);
  Tap("StarBtn/5");
  // The last star tapped counts: 5 and then 3 is stored as 3, which opens no store link.
  Tap("StarBtn/3");
  Tap("Commit_btn");
  EXPECT_EQ(Toast(), kThanks);
  EXPECT_EQ(Stored(), Record(Day(0), 3, 2));
  EXPECT_THAT(TakeEventNames("Rate_"), ElementsAre("Rate_touchOff2", "Rate_rateStarUserSum", "Rate_rateStarUser3"));
  EXPECT_THAT(Links().links.Take(), IsEmpty());
  EXPECT_FALSE(Sees(kWindow) || AdAdapter::bannerPlaying());
}

TEST_F(CommentTest, AGoodRatingLeadsToTheStoreAndIsKeptHoweverTheWindowCloses) {
  LaunchRich();
  AdAdapter::ShowBanner(nullptr);
  for (const std::string_view wayOut : {"return", "Later_btn", "Commit_btn", "no store"}) {
    SCOPED_TRACE(wayOut);
    // Without this the rating of the previous pass would stop the window from coming again.
    Preferences::Inst().DeleteKey("comment");
    Links().opens = wayOut != "no store";
    Check();
    Wait(.6);
    EXPECT_FALSE(AdAdapter::bannerPlaying());
    Tap("StarBtn/4");
    Tap("Commit_btn");
    EXPECT_EQ(Sees(kWindow), Links().opens);
    if (wayOut == "return") Background(5);
    if (wayOut.ends_with("_btn")) Tap(wayOut);
    Wait(.1);
    EXPECT_FALSE(Sees(kWindow));
    EXPECT_EQ(Toast(), kThanks);
    EXPECT_EQ(Stored(), Record(Day(0), 4, 1));
    // Take() empties the list, so one link per pass also shows that a second tap on Commit_btn
    // opens no second one.
    EXPECT_THAT(Links().links.Take(), SizeIs(1));
    EXPECT_TRUE(AdAdapter::bannerPlaying()) << "its owner is still there";
    Wait(3);
  }
}

}  // namespace
}  // namespace test
