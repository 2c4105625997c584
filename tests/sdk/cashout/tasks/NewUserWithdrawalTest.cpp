/*
 * Takes a new player through the withdrawal tasks: the start window, the task list filled by play,
 * and the withdrawal at its end. The task list is put into the login reply before the launch, and
 * the rows are read back as a name with its count. Restarting the puzzle shows what was saved, and
 * in what order this activity and another one may open. The last test checks the naming rule for
 * tasks by itself.
 */
#include "engine/render/Picture.h"
#include "sdk/cashout/tasks/TaskRules.h"
#include "sdk/framework/events/SDKBus.h"
#include "tests/sdk/cashout/tasks/TasksTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr auto kEntry = "m_Novice/open_btn", kList = "NWDMainTaskView", kClose = "NWDMainTaskView/close";

using NewUserWithdrawalTest = TasksTest;

TEST_F(NewUserWithdrawalTest, FromTheStartWindowThroughPlayToTheWithdrawal) {
  // The second task spells its keys in capitals and the last has no title. Both must still turn up
  // as rows below.
  Configure("common", R"([{"id": "Levels", "title": "Finish a level", "target": 1}, {"ID": "Login", "Target": 2},
                          {"id": "Scratch", "title": "Scratch", "target": 1}, {"id": "Bubble", "target": 1}])");
  HXGame::GameJsonData save = SaveAtLevel(1);
  save.cards = 1;
  LaunchPuzzle(save, Only({"NoviceWithdraw", "Scratcher", "Bubble"}));
  Reach("mClainBtn");
  EXPECT_TRUE(ReadBoard().paused);
  EXPECT_THAT(Rows(), ElementsAre("Levels 0/1", "Login 1/2", "Scratch 0/1", "Bubble 0/1"));
  Reach("Content/Scratch/Button");
  Wait(.5);
  // Three strokes across the card, one at each height, to scratch it open.
  for (const float y : {480.f, 670.f, 860.f}) Drag({60, y}, {690, y}, .2);
  Settle();
  Reach("btnclose");
  EXPECT_TRUE(IsPlayFree());
  QBSDK::BubbleGame::Show({375, 667}, host);
  Reach("btn_bubble");
  if (CanTap("btn_free")) Reach("btn_free");
  Settle();

  Return(60);
  // The restart is itself the second login. With the scratch card and the bubble that makes three
  // of four tasks, and only the level is missing.
  EXPECT_THAT(Rows(), ElementsAre("Levels 0/1", "Login 2/2", "Scratch 1/1", "Bubble 1/1"));
  EXPECT_EQ(TextOf("SliderText"), "3/4");
  Reach(kClose);
  EXPECT_TRUE(IsPlayFree() && CanTap(kEntry));
  ClearLevel([] { QBSDK::BubbleGame::Remove(); });
  Wait(1);
  // Clearing the level completes the fourth task, at which the button to withdraw takes the place
  // of the progress figure.
  EXPECT_TRUE(Sees("Withdraw_btn") && !Sees("SliderText"));
  Reach(kClose);
  EXPECT_TRUE(Sees("m_Novice/Point"));

  for (const char* button : {kEntry, "Withdraw_btn", "CashCard"}) Reach(button);
  Submit();
  EXPECT_EQ(Sent(ServerNet::withdrawfixed).at(0)["tixianleixing"].Text(), "5");
  Reach("mContiueBtn");
  EXPECT_TRUE(IsPlayFree() && !Sees(kEntry));
  // Started once more to see that the end of the activity was saved and does not just last for the
  // session.
  Return(60);
  EXPECT_FALSE(Sees(kList) || Sees("NWDStartView") || Sees(kEntry));
}

TEST_F(NewUserWithdrawalTest, TheStartCardShowsThePrizeWholeAndWithinItAtEveryAmount) {
  // From $0.30 to $10,000.00, so that both a short and a long figure have to fit the card.
  for (const int cents : {30, 10'000, 1'000'000}) {
    SCOPED_TRACE(cents);
    LaunchPuzzle(SaveAtLevel(1), Only({"NoviceWithdraw"}, fmt::format(R"("withdraw": {{"newUser": {{"prize": {{"cents":
        {}}}}}}})",
                                                                      cents)));
    ASSERT_TRUE(WaitUntil([&] { return Sees("mNumber"); }));
    Wait(1);
    const Rect figure = Get("mNumber").ScreenRect();
    const Picture picture = Capture();
    // The figure's green ink, looked for across the white of the card a little beyond its rectangle.
    const int left = static_cast<int>(figure.min.x) - 25, right = static_cast<int>(figure.max.x) + 25;
    // The two begin the wrong way round. If no green is found their difference stays negative, and
    // the first check below fails.
    int first = right, last = left;
    // Picture rows count from the top, the rectangle from the bottom. In a picture 1000 high, a
    // figure from 300 to 340 lies in rows 660 to 699.
    for (int y = picture.height - static_cast<int>(figure.max.y); y < picture.height - figure.min.y; ++y) {
      for (int x = left; x < right; ++x) {
        const Color seen = picture.At(x, y);
        // White has equal channels and so is never taken for ink; green must lead both others by
        // more than .2.
        if (seen.g - seen.r > .2f && seen.g - seen.b > .2f) first = std::min(first, x), last = std::max(last, x);
      }
    }
    EXPECT_GT(static_cast<float>(last - first), figure.Size().x * .8f) << "only part of the figure is drawn";
    EXPECT_GE(static_cast<float>(first), figure.min.x - 1);
    EXPECT_LE(static_cast<float>(last), figure.max.x + 1);
  }
}

TEST_F(NewUserWithdrawalTest, ANewPlayerMeetsOneActivityAtATime) {
  LaunchPuzzle(SaveAtLevel(1), Only({"NoviceWithdraw", "ThreeDayGift"}));
  Reach("mClainBtn");
  Reach(kClose);
  // Time enough for the second activity to push in by itself. It may not do so before a level has
  // been cleared.
  Wait(3);
  EXPECT_TRUE(IsPlayFree());
  ClearLevel();
  Reach("MDGStartTaskView/Clam");

  Return(60);
  // After a restart both have something to show, but the second waits until the first one's list
  // is closed.
  EXPECT_TRUE(Sees(kList) && !Sees("MDGSecondView"));
  Reach(kClose);
  Reach("MDGSecondView/Clam");
  Reach("MDGMainTaskView/close");
  EXPECT_TRUE(IsPlayFree() && CanTap(kEntry) && CanTap("m_ThreeDayGift/open_btn"));
}

TEST_F(NewUserWithdrawalTest, RepeatedChecksAndFillingsCountAndPlayOnce) {
  // The id "s" is a piece of "slots", so this task is listed as Slots.
  Configure("common", R"([{"id": "Share", "target": 5}, {"id": "s", "target": 5}])");
  LaunchDemo();
  // The slots are off before the list is first shown. That is why the progress reported for them
  // below is not counted, while the share is.
  QBSDK::Novice::TurnOff("SLOT");
  SetNet(NetMode::Off);
  QBSDK::Novice::show(host);
  AwaitReplies();
  EXPECT_FALSE(Sees("NWDStartView"));
  SetNet(NetMode::On);
  // Shown twice in a row, yet the host hears of one opening at the end of the test.
  for (int i = 0; i < 2; ++i) QBSDK::Novice::show(host);
  Reach("mClainBtn");
  SDKBus::Send(SDKBus::ShareSuccess{});
  QBSDK::Novice::UpdateProgress("Slots", 1);
  EXPECT_THAT(Rows(), ElementsAre("Share 1/5", "Slots 0/5"));

  int played = 0;
  // Registering an action does not switch the task on: its button stays dead until the slots are
  // turned on again.
  QBSDK::Novice::RegisterPlayAction("slots", [&] { ++played; });
  EXPECT_FALSE(CanTap("Content/Slots/Button"));
  QBSDK::Novice::TurnOn("Slots");
  QBSDK::Novice::show(host);
  Reach("Content/Slots/Button");
  EXPECT_EQ(played, 1);
  EXPECT_THAT(host->calls, ElementsAre("OnShow", "OnDestroy(DeveloperClose)"));
}

// The id has to lie within the word, whatever its case, and not the other way round. "lot" is
// inside "slots" and is renamed, while "slotmachine" is longer than the word and is left alone.
TEST(TaskRulesTest, OnlyAPieceOfTheWordIsTheSlotsTask) {
  for (const char* id : {"slot", "SLOTS", "lot", ""}) EXPECT_EQ(TaskRules::Normalize(id), "Slots");
  EXPECT_EQ(TaskRules::Normalize("slotmachine"), "slotmachine");
}

}  // namespace
}  // namespace test
