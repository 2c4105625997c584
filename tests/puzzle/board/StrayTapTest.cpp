#include <fmt/format.h>

#include <set>

#include "puzzle/board/BlockMgr.h"
#include "puzzle/wiring/LevelFlow.h"
#include "tests/support/Phone.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

/// What a tap on it sets off.
enum class Answer { aSlotMachine, aRound, aBox, aVideo };

/// Something that comes up over the board by itself.
struct Arrival {
  const char* name;
  const char* entrance;
  const char* rounds;
  /// The node that a stray tap would land on.
  const char* target;
  Answer answer;
};

constexpr const char* kNoWaiting = R"("beginCountdown": 0, "playCountdown": 0, "freePerDay": 0, "video": false)";

const Arrival kArrivals[] = {
    {"the unveiling's icon", R"("Slot": true)", "{}", "NewSlots", Answer::aSlotMachine},
    {"a pick-one box", R"("Multiple": true)",
     R"({"multiple": {"scenes": ["daverevi__pickone"], "beginCountdown": 0, "playCountdown": 0}})", "BtnBox_1",
     Answer::aRound},
    {"a box's open button", R"("Multiple": true)",
     R"({"multiple": {"scenes": ["daverevi__autogame"], "beginCountdown": 0, "playCountdown": 0, "video": false}})",
     "BoxGameView/btn_free", Answer::aRound},
    {"the bubble box", R"("Bubble": true)", R"({"daverevi": {"beginCountdown": 0}})", "btn_bubble", Answer::aBox},
    {"the prize-piece bubble", R"("Fragment": true)", R"({"pieces": {"beginCountdown": 0}})",
     "QBFragmentBubbleView/m_Item", Answer::aVideo},
};

class StrayTapTest : public SdkTest, public testing::WithParamInterface<Arrival> {
 protected:
  bool Answered() {
    switch (GetParam().answer) {
      case Answer::aSlotMachine: return Sees("GameSlotView");
      case Answer::aRound: return !Sent("/game/event/end").empty();
      case Answer::aBox: return Sees("BoxGameView");
      case Answer::aVideo: return Sees("TestAd");
    }
    return false;
  }
};

TEST_P(StrayTapTest, ATapInTheFirstMomentReachesNothingAndOneAMomentLaterWorks) {
  const Arrival& arrival = GetParam();
  LaunchPuzzle(SaveAtLevel(1), fmt::format(R"({{"player": {{"earlierDays": 3}}, "entrances": {{"Bubble": false,
      "Float": false, "Multiple": false, "Auto": false, "Offline": false, "Slot": false, "Scratcher": false,
      "Turntable": false, "SignIn": false, "Fragment": false, "Consume": false, "Invite": false,
      "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false, {}}}, "rounds": {}}})",
                                           arrival.entrance, arrival.rounds));
  SetAds(AdEnding::reward);
  // Play goes on until it comes; a tap aimed at a tile then meets it.
  ASSERT_TRUE(WaitUntil([&] { return Sees(arrival.target) || (LinkOnePair() && Sees(arrival.target)); }));
  const auto board = ReadBoard().faces;
  Touch(PixelOf(Get(arrival.target)));
  Wait(.1);
  EXPECT_FALSE(Answered());
  EXPECT_EQ(ReadBoard().faces, board) << "the tap went through to the board";
  EXPECT_TRUE(Sees(arrival.target));

  Wait(.4);
  Touch(PixelOf(Get(arrival.target)));
  EXPECT_TRUE(WaitUntil([&] { return Answered(); }));
}

class FloatingThingsTest : public SdkTest {};

TEST_F(FloatingThingsTest, NoneCoversATileOfTheWidestBoard) {
  LaunchPuzzle(SaveAtLevel(8), R"({"player": {"earlierDays": 3}, "entrances": {"Multiple": false, "Auto": false,
      "Offline": false, "NoviceWithdraw": false, "ThreeDayGift": false, "Bubble": true, "Float": true, "Fragment": true},
      "everyRound": {"beginCountdown": 0, "freePerDay": 0}, "rounds": {"pieces": {"beginCountdown": 0}}})");
  ASSERT_TRUE(LinkOnePair());
  const auto coversATile = [&](const char* thing) {
    const Rect rect = Get(thing).ScreenRect();
    return std::ranges::any_of(HXGame::LevelFlow::Current()->Board()->Blocks(), [&](const auto& block) {
      return block && block->IsTile() && block->GetNode().ScreenRect().Overlaps(rect);
    });
  };
  std::set<std::string> seen;
  for (double waited = 0; waited < 20; waited += .2) {
    for (const char* thing : {"btn_bubble", "FloatBox/FloatBox", "QBFragmentBubbleView/m_Item"}) {
      if (!Sees(thing)) continue;
      seen.insert(thing);
      ASSERT_FALSE(coversATile(thing)) << thing << " at " << waited << " s";
    }
    Wait(.2);
  }
  EXPECT_EQ(seen.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, StrayTapTest, testing::ValuesIn(kArrivals),
                         [](const testing::TestParamInfo<Arrival>& info) {
                           std::string name;
                           for (const char c : std::string_view(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace test
