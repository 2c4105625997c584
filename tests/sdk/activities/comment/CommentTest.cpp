#include "engine/storage/Preferences.h"
#include "sdk/activities/comment/CommentController.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

class CommentTest : public SdkTest {
 protected:
  static void Check(const std::string& total = "1", int asset = 8) {
    Adv adv;
    adv.rewards.emplace_back().total = total;
    adv.rewards[0].zichanleixing = asset;
    Global::GetController<CommentController>()->CheckComment(adv, nullptr);
  }
  static std::string Stored() { return Preferences::Inst().GetString("comment"); }
};

TEST_F(CommentTest, AsksOnlyAWellRewardedPlayerWhoIsDue) {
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
  EXPECT_EQ(Stored(), R"({"date":"2026-03-03","result":4,"index":2})");
  EXPECT_TRUE(Sees("CommentView"));
  Background(5);
  EXPECT_FALSE(Sees("CommentView"));
  EXPECT_EQ(Toast(), "Thanks for your feedback");
}

TEST_F(CommentTest, AnIPhoneGetsTheStoresOwnPromptTwoDaysApart) {
  application.platform = Platform::IPhone;
  LaunchDemo(R"({"player": {"cents": 1000}, "entrances": {"Offline": false}})");
  for (const int hours : {0, 30, 19}) {
    Background(hours * 3600);
    Check();
  }
  EXPECT_FALSE(Sees("CommentView"));
  EXPECT_THAT(TakeEventNames("Rate_"), testing::ElementsAre("Rate_touchOff1", "Rate_touchOff2"));
}

}  // namespace
}  // namespace test
