#include "engine/net/Http.h"
#include "puzzle/flow/GameDataMgr.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/server/ServerNet.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class AchievementsTest : public SdkTest {
 protected:
  static constexpr const char* kBox = "GameAchievementsView";

  void OpenWith(std::string_view prize) {
    LaunchDemo(fmt::format(R"({{"rounds": {{"achievement": {{"prizes": [{}]}}}}}})", prize));
    QBSDK::Achievement::Show(
        0, [this](const AchievementBackData& data) { won = data.reward; }, host);
    Wait(.6);
  }

  /// `rules` are further members of the round's scenario.
  void LaunchWith(std::string_view prize, std::string_view rules = {}) {
    LaunchDemo(fmt::format(R"({{"rounds": {{"achievement": {{"prizes": [{0}, {0}, {0}, {0}] {1}}}}}}})", prize, rules));
    TakeEvents();
  }
  void Request(const ViewDelegarePtr& delegate) {
    QBSDK::Achievement::Show(
        0, [this](const AchievementBackData& back) { awards.emplace_back(back.reward.type, back.reward.total); },
        delegate);
  }
  void OpenBox() {
    Request(host);
    Wait(.6);
  }
  void Claim() {
    Tap("btn_unlock");
    Wait(kAdSeconds);
  }

  AchievementAward won{};
  /// The type and the amount that each closed box has handed over.
  std::vector<std::pair<int, float>> awards;
};

TEST_F(AchievementsTest, LinksOnTheBoardOpenTheFourBoxesInTurn) {
  LaunchPuzzle(SaveAtLevel(8), R"({
      "player": {"earlierDays": 3},
      "entrances": {"Bubble": false, "Float": false, "Multiple": false, "Slot": false, "Scratcher": false,
                    "Turntable": false, "Fragment": false},
      "rounds": {"achievement": {"points": [20, 45, 70, 95]}}})");
  for (int boxes = 0; boxes < 4;) {
    ASSERT_TRUE(LinkOnePair());
    if (!WaitUntil([&] { return Sees(kBox); }, 3)) continue;
    ++boxes;
    EXPECT_TRUE(ReadBoard().paused);
    ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close"); }));
    Tap("btn_close");
    Wait(kAdSeconds);
    while (boxes < 4 && Sees(kBox) && WaitUntil([&] { return CanTap("btn_close"); })) {
      Tap("btn_close");
      Wait(kAdSeconds);
      ++boxes;
    }
  }
  if (Sees("CommentView")) Tap("Later_btn");
  Wait(3);
  EXPECT_EQ(Sent(ServerNet::endgame, "achievement").size(), 4u);
  EXPECT_EQ(TextOf("m_GoldTxt"), "450");
  EXPECT_EQ(TextOf("m_CashTxt"), "0.15");
  EXPECT_EQ(props.size(), 1u);
  EXPECT_FALSE(ReadBoard().paused);
}

TEST_F(AchievementsTest, ADoublingIsAskedForOnceAndSurvivesASkippedVideoAndARefusal) {
  OpenWith(R"({"cents": 50})");
  SetAds(AdEnding::skip);
  Tap("btn_unlock");
  Wait(kAdSeconds);

  SetAds(AdEnding::reward);
  Refuse("/game/achievement/doubled");
  Tap("btn_unlock");
  Wait(kAdSeconds);
  EXPECT_EQ(Toast(), "NetWork error,please try again later");

  SetReplyHook({});
  Http::Inst().SetMode(NetMode::Hold);
  Tap("btn_unlock");
  Tap("btn_unlock");
  Http::Inst().SetMode(NetMode::On);
  Wait(3);
  EXPECT_EQ(Server().Journal("/game/achievement/doubled").size(), 2u);
  EXPECT_EQ(TextOf("rewardsNum"), "$1.00");

  Tap("btn_unlock");
  EXPECT_EQ(won.total, 1);
  EXPECT_EQ(Server().Books().cents, 100);
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnSettleCompleted", "OnDestroy(UserClose)", "OnDoubleCompleted"));
}

TEST_F(AchievementsTest, APropIsCreditedOnceEvenWhenTheHostClosesTheBox) {
  OpenWith(R"({"props": 2})");
  QBSDK::Achievement::Close();
  Wait(5);
  EXPECT_THAT(props, ElementsAre(Pair(testing::Gt(0), 2)));

  host->calls.clear();
  Refuse(ServerNet::endgame);
  QBSDK::Achievement::Show(1, {}, host);
  AwaitReplies();
  EXPECT_FALSE(Sees(kBox));
  EXPECT_THAT(host->calls, ElementsAre("OnSettleCompleted", "OnFailed(NetError)"));
}

TEST_F(AchievementsTest, TheCashBoxBringsTheRatingToAPlayerOfSomeDaysStanding) {
  LaunchPuzzle(SaveAtLevel(3), R"({"player": {"earlierDays": 5}, "rounds": {"achievement": {"points": [6, 12, 18, 24]}},
      "entrances": {"Bubble": false, "Float": false, "Auto": false, "Multiple": false, "Offline": false,
                    "Fragment": false, "ThreeDayGift": false, "NoviceWithdraw": false, "SignIn": false,
                    "Slot": false, "Scratcher": false, "Turntable": false}})");
  for (int box = 0; box < 4; ++box) {
    EXPECT_FALSE(Sees("CommentView"));
    while (!Sees(kBox)) {
      ASSERT_TRUE(LinkOnePair());
      Wait(1.6);
    }
    ASSERT_TRUE(WaitUntil([&] { return CanTap("btn_close"); }));
    Tap("btn_close");
    Wait(.6);
  }
  EXPECT_TRUE(CanTap("CommentView/Later_btn"));
  EXPECT_TRUE(HXGame::GameDataMgr::Ins().GetSocail());
}

TEST_F(AchievementsTest, NoThanksClosesTheBoxWhetherOrNotItsInterstitialPlays) {
  LaunchWith(R"({"coins": 1500})", R"(, "interstitialEvery": 1)");
  for (const AdEnding ending : {AdEnding::reward, AdEnding::fail}) {
    SetAds(ending);
    OpenBox();
    Wait(3);
    EXPECT_EQ(TextOf("rewardsNum"), "1.5K");
    Tap("btn_close");
    Wait(kAdSeconds);
    EXPECT_FALSE(Sees(kBox));
    EXPECT_EQ(host->calls.back(), ending == AdEnding::fail ? "OnDestroy(UserClose)" : "OnInsFinish");
  }
  EXPECT_THAT(awards, ElementsAre(Pair(0, 1500), Pair(0, 1500)));
}

TEST_F(AchievementsTest, APropIsCreditedOnceHoweverItsBoxGoes) {
  LaunchWith(R"({"props": 2})");
  const auto earlier = std::make_shared<RecordingDelegate>();
  Request(earlier);
  AwaitReplies();
  OpenBox();
  EXPECT_THAT(earlier->calls, ElementsAre("OnShow", "OnDestroy(UserClose)")) << "the next box has taken its place";
  ASSERT_THAT(awards, SizeIs(1));
  EXPECT_THAT(std::exchange(props, {}), ElementsAre(Pair(awards[0].first, 2)));

  Http::Inst().SetMode(NetMode::Hold);
  Claim();
  QBSDK::Achievement::Close();
  Http::Inst().SetMode(NetMode::On);
  AwaitReplies();
  ASSERT_THAT(props, SizeIs(2)) << "the doubling is answered after the box has closed";
  EXPECT_THAT(props, testing::Each(Pair(props[0].first, 2)));
  EXPECT_FALSE(AdAdapter::bannerPlaying());

  props.clear();
  OpenBox();
  Quit();
  EXPECT_THAT(props, ElementsAre(Pair(_, 2)));
}

TEST_F(AchievementsTest, FailuresReachTheHostThatAsked) {
  LaunchWith(R"({"coins": 1})");
  Refuse("/game/event/end");
  const auto other = std::make_shared<RecordingDelegate>();
  Request(other);
  OpenBox();
  EXPECT_THAT(host->calls, ElementsAre("OnSettleCompleted", "OnFailed(NetError)"));
  EXPECT_EQ(other->calls, host->calls);
  EXPECT_EQ(Toast(), "Network error,\nplease check your network connection");
  EXPECT_THAT(awards, IsEmpty());

  Answer("/game/event/end", R"({"adv": {"extensions": {"achievement": "odd"}}})");
  OpenBox();
  Tap("btn_unlock");
  EXPECT_THAT(awards, ElementsAre(Pair(0, 0))) << "a round without an award or a doubling can still be left";

  std::vector<ResultType> codes;
  const auto askForLevels = [&] {
    QBSDK::Achievement::GetRewardLevel([&](const AchievementConfig& config) { codes.push_back(config.code); });
    AwaitReplies();
  };
  Refuse("/game/event/begin", "achievement");
  askForLevels();
  LaunchDemo(R"({"entrances": {"ScoreArchivement": false}})");
  askForLevels();
  EXPECT_THAT(codes, ElementsAre(ResultType::NetError, ResultType::ServerNo));
}

}  // namespace
}  // namespace test
