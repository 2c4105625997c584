#include "engine/net/Http.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/server/ServerNet.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AchievementsTest : public SdkTest {
 protected:
  static constexpr const char* kBox = "GameAchievementsView";

  void OpenWith(std::string_view prize) {
    LaunchDemo(fmt::format(R"({{"rounds": {{"achievement": {{"prizes": [{}]}}}}}})", prize));
    QBSDK::Achievement::Show(
        0, [this](const AchievementBackData& data) { won = data.reward; }, host);
    Wait(.6);
  }

  AchievementAward won{};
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

}  // namespace
}  // namespace test
