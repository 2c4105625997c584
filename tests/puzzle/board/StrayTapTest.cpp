/*
 * Checks that things which come up over the board by themselves do not get in the way of play.
 * StrayTapTest touches each arrival as soon as it is seen, expects neither it nor the board to
 * react, then touches it again about half a second later and expects its effect.
 * FloatingThingsTest launches level 8 at three screen shapes and compares the floating things with
 * the tiles, whose taps must get through and whose area must stay free. Both choose the offers
 * through the scenario text.
 */
#include <fmt/format.h>

#include <set>

#include "engine/storage/Preferences.h"

#include "puzzle/board/BlockMgr.h"
#include "puzzle/wiring/LevelFlow.h"
#include "puzzle/ztbase/EventSys.h"
#include "tests/support/Phone.h"
#include "tests/support/SdkTest.h"

namespace test {
namespace {

using HXGame::Block;
using ZTBASE::EventConfig;
using ZTBASE::EventSys;

/// What a tap on it sets off.
enum class Answer { aSlotMachine, aRound, aBox, aVideo };

/// Something that comes up over the board by itself.
struct Arrival {
  const char* name;
  // Follows the closed entrances in the same JSON object, where its key may already stand as
  // false; the later one has to win.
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
    {"a slot machine's spin", R"("Multiple": true)",
     R"({"multiple": {"scenes": ["slot"], "beginCountdown": 0, "playCountdown": 0}})", "GameSlotView/btnspin",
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
      // Takes a settled round as the sign, and so needs that none was settled before the tap.
      case Answer::aRound: return !Sent("/game/event/end").empty();
      case Answer::aBox: return Sees("BoxGameView");
      case Answer::aVideo: return Sees("TestAd");
    }
    return false;
  }
};

TEST_P(StrayTapTest, ATapInTheFirstMomentReachesNothingAndOneAMomentLaterWorks) {
  const Arrival& arrival = GetParam();
  // Doubled braces are fmt's way to print one; the two single pairs take the arrival's entrance
  // and rounds.
  LaunchPuzzle(SaveAtLevel(1), fmt::format(R"({{"player": {{"earlierDays": 3}}, "entrances": {{"Bubble": false,
      "Float": false, "Multiple": false, "Auto": false, "Offline": false, "Slot": false, "Scratcher": false,
      "Turntable": false, "SignIn": false, "Fragment": false, "Consume": false, "Invite": false,
      "NoviceWithdraw": false, "ThreeDayGift": false, "ScoreArchivement": false, {}}}, "rounds": {}}})",
                                           arrival.entrance, arrival.rounds));
  SetAds(AdEnding::reward);
  // Play goes on until it comes; a tap aimed at a tile then meets it.
  ASSERT_TRUE(WaitUntil([&] { return Sees(arrival.target) || (LinkOnePair() && Sees(arrival.target)); }));
  // Read only now, as the wait above links pairs and so changes the faces itself.
  const auto board = ReadBoard().faces;
  Touch(PixelOf(Get(arrival.target)));
  Wait(.1);
  EXPECT_FALSE(Answered());
  EXPECT_EQ(ReadBoard().faces, board) << "the tap went through to the board";
  EXPECT_TRUE(Sees(arrival.target));

  Wait(.4);
  // The place is read anew, since the target may have moved meanwhile.
  Touch(PixelOf(Get(arrival.target)));
  EXPECT_TRUE(WaitUntil([&] { return Answered(); }));
}

/// The screen at 3:4, 9:16 and 9:21.
constexpr std::pair<int, int> kShapes[] = {{600, 800}, {750, 1334}, {600, 1400}};

class FloatingThingsTest : public SdkTest {
 protected:
  /// The widest board at this shape, with only the board's offers that `offers` opens, and no game to unveil.
  void LaunchWidestBoard(std::pair<int, int> shape, std::string_view offers, std::string_view more = {}) {
    // The screen is sized before the launch, so that the board is laid out for it.
    application.width = shape.first, application.height = shape.second;
    // The text in `more` goes in right after an object, so it is either empty or begins with its
    // own comma.
    LaunchPuzzle(SaveAtLevel(8), fmt::format(R"({{"player": {{"earlierDays": 3}}, "entrances": {{"Multiple": false,
        "Auto": false, "Offline": false, "NoviceWithdraw": false, "ThreeDayGift": false, "Slot": false,
        "Scratcher": false, "Turntable": false, {}}}, "everyRound": {{"beginCountdown": 0, "playCountdown": 0,
        "freePerDay": 0}} {}}})",
                                             offers, more));
  }
  // The pointers own nothing and are good only while their blocks live. Empty places and blocks
  // that are no tiles are left out.
  [[nodiscard]] static std::vector<Block*> Tiles() {
    std::vector<Block*> tiles;
    for (const auto& block : ZTBASE::GameSys::Ins().GetGame<HXGame::LevelFlow>()->Board()->Blocks()) {
      if (block && block->IsTile()) tiles.push_back(block.Get());
    }
    return tiles;
  }
  [[nodiscard]] static bool CoversATile(const Rect& rect) {
    return std::ranges::any_of(Tiles(), [&](const Block* tile) { return tile->GetNode().ScreenRect().Overlaps(rect); });
  }
  /// The same for a node turned as it is drawn, whose upright bounds would overstate it.
  [[nodiscard]] static bool CoversATile(const Node& turned) {
    return std::ranges::any_of(Tiles(), [&](const Block* tile) {
      const Rect area = tile->GetNode().ScreenRect();
      // The upright bounds enclose the turned node, so a tile clear of them needs no closer look.
      if (!area.Overlaps(turned.ScreenRect())) return false;
      for (float x = 0; x <= 1; x += .05f) {
        for (float y = 0; y <= 1; y += .05f) {
          // Takes points a twentieth of the tile apart and asks in the node's own space whether
          // they lie within it, so its turn is allowed for.
          if (turned.LocalRect().Contains(turned.ScreenToLocal(area.At({x, y})))) return true;
        }
      }
      return false;
    });
  }
};

TEST_F(FloatingThingsTest, UnderTheBubblesFirstGuideEveryTileOfTheWidestBoardTakesItsTap) {
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    LaunchWidestBoard({width, height}, R"("Bubble": true, "Float": false, "Fragment": false)");
    // The loop needs the guide once per shape, so the key is deleted on each pass, before the pair
    // is linked.
    Preferences::Inst().DeleteKey("GameBubblePlayFirst");
    ASSERT_TRUE(LinkOnePair());
    ASSERT_TRUE(WaitUntil([&] { return Sees("PanelBubbleGuide/quan"); }));
    EXPECT_FALSE(CoversATile(Get("PanelBubbleGuide/Glove"))) << "the finger";

    int taps = 0;
    // Counts the board's own click events: a touch that the guide swallowed leaves taps behind
    // touched, and the failure names that tile.
    EventSys::Ins().AddListionter(EventConfig::BlockClicked, [&taps] { ++taps; });
    int touched = 0;
    // Two frames a tap: the taps meet the ring at every size it takes as it spreads.
    for (Block* tile : Tiles()) {
      // The list was made before the first touch, and earlier touches may have linked this one
      // away.
      if (!tile->IsTile()) continue;
      Touch(PixelOf(tile->GetNode()));
      ASSERT_EQ(taps, ++touched) << "the tile at row " << tile->GetCell().row << ", column " << tile->GetCell().col;
    }
    EXPECT_FALSE(Sees("BoxGameView"));
    EXPECT_TRUE(Sees("btn_bubble"));
  }
}

TEST_F(FloatingThingsTest, NoneCoversATileOfTheWidestBoardOnAnyShape) {
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    LaunchWidestBoard({width, height}, R"("Bubble": true, "Float": true, "Fragment": true)",
                      R"(, "rounds": {"pieces": {"beginCountdown": 0}}, "partners": {"orchard": {
                            "icons": ["/pictures/partner_orchard_a.png"], "image": "/pictures/partner_orchard.png",
                            "top": "Join", "bottom": "us", "link": "https://example.com"}})");
    ASSERT_TRUE(LinkOnePair());
    std::set<std::string> seen;
    // The floating box flies for 20 s, its wings beating, and the others drift.
    for (double waited = 0; waited < 20; waited += .2) {
      for (const char* thing : {"btn_bubble", "FloatBox/FloatBox", "FloatBox/left/wing", "FloatBox/right/wing",
                                "FloatBox/Sparkles", "QBFragmentBubbleView/m_Item", "QBRecruitItem/mIcon"}) {
        // A thing not in view is passed over here; the count of 7 at the end proves that each name
        // was checked at least once.
        if (!Sees(thing)) continue;
        seen.insert(thing);
        ASSERT_FALSE(CoversATile(Get(thing))) << thing << " at " << waited << " s";
      }
      Wait(.2);
    }
    EXPECT_EQ(seen.size(), 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, StrayTapTest, testing::ValuesIn(kArrivals),
                         [](const testing::TestParamInfo<Arrival>& info) {
                           // GoogleTest takes only letters, digits and underscores here and wants
                           // each name once: "the bubble box" becomes thebubblebox.
                           std::string name;
                           for (const char c : std::string_view(info.param.name)) {
                             // Without the cast, a negative char would be undefined behaviour in
                             // isalnum.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace test
