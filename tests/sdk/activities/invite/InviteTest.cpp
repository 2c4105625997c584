/*
 * Follows an invitation from the page's entrance to the cash-out it pays for. The rules are
 * checked on plain data first; the other tests open the page from the puzzle or the demo and go
 * through the share sheet, the withdrawal window and the list of friends. The page depends on two
 * requests, the invitation record and the cash-out history, because friends already paid for are
 * taken off the progress. Replies set with Answer() take effect when the page is next shown.
 */
#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/activities/invite/InviteRules.h"
#include "sdk/core/ads/AdAdapter.h"
#include "tests/sdk/withdraw/WithdrawTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr const char* kPage = "GameInviteView";
constexpr const char* kThreeDone = R"("invites": {"friends": {"Sam": {"Levels": 10}, "Kim": {"Levels": 12}}})";

class InviteTest : public WithdrawTest {
 protected:
  void OpenPage() {
    QBSDK::InviteTask::Show(host);
    Wait(.7);
  }
  [[nodiscard]] float BarWidth() const { return Get("sliderBg/Image").Size().x; }
};

TEST(InviteRulesTest, ProgressCountsOnlyInvitesThatNoCashOutHasUsed) {
  constexpr int kHuge = 2'000'000'000;
  // Progress is what remains of the completed invites after each cash-out has used up one full
  // target, divided by the target and held between 0 and 1. With a target of 5, 7 completed and
  // one cash-out, 2 of 5 remain, or .4; 3 completed and two cash-outs would be below zero and give
  // 0. A target of 0 counts as reached. In the last row three cash-outs use 6,000,000,000 invites,
  // more than a 32-bit int holds, so the product needs a wider type.
  const struct {
    int targets, completed, cashOuts;
    float progress;
    bool canCashOut;
  } cases[] = {{5, 12, 1, 1, true}, {5, 7, 1, .4f, false}, {5, 4, 0, .8f, false},      {5, 5, 0, 1, true},
               {5, 3, 2, 0, false}, {0, 0, 0, 1, true},    {kHuge, kHuge, 3, 0, false}};
  for (const auto& each : cases) {
    const InvitationData data{"", each.targets, each.completed, {}, each.cashOuts};
    EXPECT_FLOAT_EQ(InviteRules::Progress(data), each.progress) << ToJson(data);
    EXPECT_EQ(InviteRules::CanCashOut(data), each.canCashOut) << ToJson(data);
  }
}

TEST_F(InviteTest, FromThePuzzleOnlyASharedInviteCountsAndLevelTimeRunsAfterwards) {
  LaunchPuzzle(SaveAtLevel(1), Player(0, 0));
  int shares = 0;
  Global::GetController<GameInviteController>()->RegistCompleteBack([&] { ++shares; });
  Press("m_Invite");
  EXPECT_TRUE(ReadBoard().paused);
  EXPECT_TRUE(AdAdapter::bannerPlaying());

  Press("inviteBtn");
  Press("ShareSheet/Cancel");
  EXPECT_EQ(Toast(), "Invite fail!");
  Press("inviteBtn");
  Press("ShareSheet/Sheet/Share");
  EXPECT_EQ(Toast(), "Invite success!");
  // Two taps on the button but one finished share: the callback must stay silent for the cancelled
  // sheet.
  EXPECT_EQ(shares, 1);
  EXPECT_THAT(TakeEventNames("FriendsInvited_"),
              ElementsAre("FriendsInvited_EntranceButtonClick", "FriendsInvited_Share", "FriendsInvited_Share_Fail",
                          "FriendsInvited_Share", "FriendsInvited_Share_Sucess"));

  Press("GameInviteView/closeBtn");
  EXPECT_FALSE(ReadBoard().paused);
  EXPECT_FALSE(AdAdapter::bannerPlaying());
}

TEST_F(InviteTest, EnoughFriendsPayOneCashOutWhichTheHistoryRemembers) {
  LaunchDemo(Player(0, 0, kThreeDone));
  TapDemo("ShowInvite");
  Wait(.7);
  // The full width of the bar. The cash-out takes the two friends of the target from the three
  // done, and the one left fills half of it, 161.
  EXPECT_FLOAT_EQ(BarWidth(), 322);
  Press("withdrawSction/withdrawBtn");
  Press("CashCard");
  Fill(kMail, kMail);
  Press("QBWithdrawRequestView/withdrawBtn");
  Wait(.5);
  EXPECT_THAT(TakeEventNames("FriendsInvited_Withdraw"),
              ElementsAre("FriendsInvited_Withdraw_ButtonClick", "FriendsInvited_Withdraw_Request",
                          "FriendsInvited_Withdraw_Sucess"));
  EXPECT_FLOAT_EQ(BarWidth(), 161);

  Press("GameInviteView/closeBtn");
  OpenPage();
  // Opening the page anew gives the same 1/2, so the paid cash-out comes back with the history and
  // is not just remembered by the closed page.
  EXPECT_EQ(TextOf("sliderBg/count"), "1/2");
  Press("withdrawSction/withdrawBtn");
  EXPECT_FALSE(Sees(kWindow));
}

TEST_F(InviteTest, FriendsWhoHaveDoneLeastComeFirstAndASecondShowReplacesThem) {
  LaunchDemo(Player(0, 0));
  Answer("/game/invitation", R"({"targets": 5, "invited": [{"uid": "two", "done": 2},
      {"uid": "one", "games": [{"level": 3, "levels": 3}, {"level": 1, "levels": 5}]}, {"uid": "none"}]})");
  OpenPage();
  EXPECT_EQ(TextOf("targetNumText"), "Friends to invite: 5");
  EXPECT_EQ(TextOf("userItem[0]"), "none");
  EXPECT_EQ(TextOf("userItem[1]"), "one");
  EXPECT_EQ(TextOf("progressText[1]"), "1/5");
  EXPECT_FALSE(Sees("inviteText"));

  // Of a long list, the page keeps those who have done least, wherever they stand in it.
  std::string many;
  // The idle friend stands last, behind 300 others, while the page shows 200 rows. Sorting has to
  // come before cutting the list, or this friend would be lost.
  for (int i = 0; i < 300; ++i) many += fmt::format(R"({{"uid": "busy{}", "done": 1}},)", i);
  Answer("/game/invitation", R"({"targets": 5, "invited": [)" + many + R"({"uid": "idle"}]})");
  Press("GameInviteView/closeBtn");
  QBSDK::InviteTask::Show(host);
  // Its rows come in over a few frames, the first of them at once.
  ASSERT_TRUE(WaitUntil([&] { return Sees(kPage); }));
  // Eight rows exist as soon as the page is seen; the others follow over later frames.
  EXPECT_EQ(Get("Viewport/Content").ChildCount(), 8);
  Wait(.7);
  EXPECT_EQ(TextOf("userItem[0]"), "idle");
  EXPECT_TRUE(Sees("userItem[199]"));
  EXPECT_FALSE(Sees("userItem[200]"));

  Answer("/game/invitation", R"({"targets": 3})");
  // The previous page is still open. Its rows must be gone, and with no friends in the reply the
  // invite text takes their place.
  OpenPage();
  EXPECT_EQ(TextOf("targetNumText"), "Friends to invite: 3");
  EXPECT_FALSE(Sees("userItem"));
  EXPECT_TRUE(Sees("inviteText"));
}

TEST_F(InviteTest, WithoutTheRecordOrTheHistoryNoPageOpens) {
  LaunchDemo(Player(0, 0));
  for (const char* path : {"/game/invitation", "/zhanghu/qiafan"}) {
    Refuse(path);
    OpenPage();
    // The exchange empties the calls, so each pass must report its own single failure. The loading
    // screen has to go as well, or it would stay over the host.
    EXPECT_THAT(std::exchange(host->calls, {}), ElementsAre("OnFailed(NetError)")) << path;
    EXPECT_FALSE(Sees(kPage) || Sees("GameLoadingUI")) << path;
  }
}

}  // namespace
}  // namespace test
