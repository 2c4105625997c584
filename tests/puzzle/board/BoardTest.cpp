/*
 * Plays the tile game through its own views and checks the rules of the board, the bomb, the
 * clock, saving and sound. A test starts a level with Play, often lays out a few tiles with
 * Arrange, and then taps cells or calls LevelFlow. Much of what follows a move comes later, such
 * as slides, the reshuffle and the next level, so the waits between the steps are part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/wiring/LevelFlow.h"
#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/UISys.h"
#include "tests/support/PuzzleTest.h"

namespace HXGame {
namespace {

using namespace test;
using namespace ZTBASE;

constexpr int kBombLevel = 5, kDownSlideLevel = 3, kMediumLevel = 4, kLargeLevel = 8;

class Board : public PuzzleTest {
 protected:
  // Set in the constructor, before a test starts the game.
  Board() { options.scenario = R"({"player": {"rewardUser": false}})"; }

  static LevelFlow& Flow() { return *ZTBASE::GameSys::Ins().GetGame<LevelFlow>(); }
  static Block& At(Cell cell) { return *Flow().Board()->Blocks()[cell]; }

  /// Leaves only these tiles on the board, in its lower left corner, top row first. A face is a letter.
  static void Arrange(const std::vector<std::string>& rows) {
    for (const Cell cell : Flow().Board()->Blocks().Cells()) {
      // Cells count from 1 at the lower left, inside a ring of empty cells. The width is taken
      // from rows[0], so the strings must be equally long.
      const bool drawn =
          cell.row >= 1 && cell.row <= std::ssize(rows) && cell.col >= 1 && cell.col <= std::ssize(rows[0]);
      // With {"aab", "b.."} the cell {2, 3} reads rows[0][2], a b, and {1, 1} reads rows[1][0], a
      // b as well.
      const char face = drawn ? rows[rows.size() - cell.row][cell.col - 1] : '.';
      face == '.' ? At(cell).ChangeBlockType(eBlockState::Hide) : At(cell).SetBlockType(face - 'a');
    }
  }

  static int Lines() {
    // A block whose line starts and ends at the same point shows none.
    return std::ranges::count_if(Flow().Board()->Blocks(), [](Block* b) { return b->Line().from != b->Line().to; });
  }

  static bool EveryCountIsEven() {
    std::map<int, int> tiles;
    // Empty cells add 0, so their entry stays even. An odd count would mean a tile without a
    // partner.
    for (const int face : ReadBoard().faces) tiles[face] += face != kNoTile;
    return std::ranges::all_of(tiles, [](const auto& entry) { return entry.second % 2 == 0; });
  }

  static void ExpectTilesOnTheirCells() {
    for (const Block* block : Flow().Board()->Blocks()) {
      EXPECT_LT(Length(block->GetPos() - CellPosition(Flow().Level().difficulty, block->GetCell())), .001f);
    }
  }

  /// Counts an event of the game's bus.
  int& Heard(const char* event) {
    // The listener and the caller keep this reference. A std::map leaves its entries in place when
    // others are added; a container that moves them would break both.
    int& count = m_heard[event];
    EventSys::Ins().AddListionter(event, [&count] { ++count; });
    return count;
  }

 private:
  std::map<std::string, int> m_heard;
};

TEST_F(Board, NoTileLiesUnderTheHudOnAnyScreen) {
  for (const auto& [width, height] : {std::pair{750, 1334}, {1000, 1334}, {750, 1750}, {1080, 1920}}) {
    for (const auto& [level, tiles] : {std::pair{1, 40}, {kMediumLevel, 60}, {kLargeLevel, 84}}) {
      application.width = width, application.height = height;
      Play(level);
      EXPECT_EQ(TilesLeft(), tiles);
      const float unit = Canvas::PixelsPerUnit();
      // What the HUD leaves free: 92 units at either side, 150 below and 250 above, in pixels.
      const Rect free{Vec2(92, 150) * unit, Vec2(width, height) - Vec2(92, 250) * unit};
      for (const Block* block : Flow().Board()->Blocks()) {
        if (!block->IsTile()) continue;
        const Rect tile = block->GetNode().ScreenRect();
        // A tile equals its overlap with the free area only if no part of it sticks out.
        ASSERT_EQ(tile.Intersection(free), tile) << width << 'x' << height << ' ' << block->GetNode().Name();
        ASSERT_GE(tile.Size().x, 72 * unit);
      }
    }
  }
}

// The deal of the largest board would make all its cells from their templates in one frame.
TEST_F(Board, TheLoadingScreenMakesTheCellsThatTheFirstDealTakes) {
  for (const int level : {1, kLargeLevel}) {
    Quit();
    // Written while the game is stopped, so that the next launch loads it.
    WriteSave(application, SaveAtLevel(level));
    Launch();
    Wait(1);
    // The cells must be counted while the loading screen is still up.
    ASSERT_THAT(ActiveViews(), testing::Not(testing::Contains("MainView")));
    std::set<const Node*> waiting;
    int backdrops = 0;
    for (const Node* node : Scene::Inst().Root().Children()) {
      if (node->Name() == "item") waiting.insert(node);
      backdrops += node->Name() == "BGitem";
    }
    AwaitBoard();
    const BlockBoard& cells = Flow().Board()->Blocks();
    EXPECT_EQ(waiting.size(), cells.Cells().size()) << level;
    EXPECT_EQ(backdrops, std::ssize(cells.Cells())) << level;
    // Comparing addresses shows that the deal took the waiting nodes and made none of its own.
    EXPECT_TRUE(std::ranges::all_of(cells, [&](const Block* cell) { return waiting.contains(&cell->GetNode()); }));
  }
}

TEST_F(Board, TapsSelectMoveTheSelectionAndLink) {
  Play(2);
  Arrange({"aab", "b.."});
  const int &taps = Heard(EventConfig::BlockClicked), &idles = Heard(EventConfig::LongIdle);
  // The first tap selects the b at {2, 3} and the last moves the selection to the a at {2, 1}; the
  // three between count for nothing.
  for (const Cell cell : {Cell{2, 3}, {2, 3}, {1, 2}, {0, 0}, {2, 1}}) TouchCell(cell);
  EXPECT_EQ(taps, 2) << "the selected tile, an empty cell and the ring take no tap";
  EXPECT_FALSE(At({2, 3}).IsHighlighted());
  EXPECT_TRUE(At({2, 1}).IsHighlighted());

  // The second a completes the pair and leaves the two b's.
  TouchCell({2, 2});
  EXPECT_EQ(TilesLeft(), 2);
  EXPECT_EQ(Lines(), 1);
  Wait(3.9);
  EXPECT_EQ(Lines(), 0);
  EXPECT_FALSE(Sees("m_Dot"));
  EXPECT_EQ(idles, 0);
  Wait(8);
  EXPECT_EQ(idles, 1);

  UISys::Ins().OpenView(UIConfig::SettingView, nullptr, true);
  TouchCell({1, 1});
  // Two taps above and the one that linked make 3; the tap under the pop-up adds none.
  EXPECT_EQ(taps, 3) << "a pop-up covers the board";
}

TEST_F(Board, OnlyTheFirstLevelExplainsARefusedLink) {
  for (const int level : {1, 2}) {
    Play(level);
    // The two a's lie across from each other, and either way round the b's takes three turns, so
    // the link is refused.
    Arrange({"ab", "ba"});
    TouchCell({2, 1});
    TouchCell({1, 2});
    EXPECT_EQ(TilesLeft(), 4);
    EXPECT_FALSE(Sees("m_SelectSpr"));
    EXPECT_EQ(Sees("m_NumDot[2]") && !Sees("m_NumDot[3]") && Sees("m_ErrDot") && !Sees("m_ErrDot[1]"), level == 1);
    Wait(.6);
    EXPECT_FALSE(Sees("m_NumDot") || Sees("m_ErrDot") || Lines() > 0);
  }
}

TEST_F(Board, ADeadBoardIsReshuffledAfterTheRemoval) {
  Play(2);
  // Once the c's are gone, the a's and b's block one another and no link is left.
  Arrange({"ab.c", "ba.c"});
  ASSERT_TRUE(LinkOnePair());
  Wait(1.4);
  EXPECT_FALSE(NextLink());
  Wait(.2);
  EXPECT_TRUE(NextLink());
}

TEST_F(Board, PropsPassOverTilesThatAreLeaving) {
  Play(2);
  Arrange({"aab", "..b"});
  TouchCell({2, 1});
  TouchCell({2, 2});
  // The a's are still on their way out, so the prompt has to choose the b's.
  Flow().PromptProp();
  EXPECT_TRUE(At({1, 3}).IsHighlighted() && At({2, 3}).IsHighlighted());
  Flow().ReFreshBoard();
  EXPECT_TRUE(EveryCountIsEven());
  Flow().BoomProp();
  EXPECT_EQ(TilesLeft(), 0);
}

TEST_F(Board, ASelectedTileThatWasBlownUpIsNoSelection) {
  Play(2);
  Arrange({"aa."});
  TouchCell({1, 1});
  Flow().BoomProp();
  // A hidden cell has to be shown again before it gets a face. The new tile matches the one that
  // was blown up, so a selection left over from it would link here.
  At({1, 3}).ChangeBlockType(eBlockState::Normal);
  At({1, 3}).SetBlockType(0);
  TouchCell({1, 3});
  EXPECT_TRUE(At({1, 3}).IsTile() && At({1, 3}).IsHighlighted());
}

TEST_F(Board, ASecondPromptLeavesNothingOfTheFirst) {
  Play(2);
  Arrange({"a.a", "bb."});
  Flow().PromptProp();
  // Turns one b into a c, so the second prompt can point only to the a's.
  At({1, 2}).SetBlockType(2);
  Flow().PromptProp();
  Wait(1.1);
  EXPECT_FALSE(Sees("m_SelectSpr") || Sees("m_Dot") || Lines() > 0);
}

TEST_F(Board, OverlappingSlidesEndOnTheGridAndFadingTilesStayPut) {
  Play(kDownSlideLevel);
  Arrange({"cd", "cd", "bb", "aa"});
  const Node& fading = At({2, 1}).GetNode().At("m_Body");
  const Vec2 seenAt = fading.Position();
  // Both lower pairs are taken without a pause, so the slides they cause overlap.
  for (const Cell cell : {Cell{1, 1}, {1, 2}, {2, 1}, {2, 2}}) TouchCell(cell);
  Wait(1);
  EXPECT_LT(Length(fading.Position() - seenAt), .001f);
  // The d from row 3 has come down by the two rows that were cleared.
  EXPECT_EQ(ReadBoard().faces[(Cell{1, 2})], 'd' - 'a');
  ExpectTilesOnTheirCells();
}

TEST_F(Board, TheFirstBombWaitsForItsGuideThenLosesTheLevelOnce) {
  Play({.level = kBombLevel, .guide = 1});
  const GameData level = Flow().Level();
  EXPECT_TRUE(GameDataMgr::Ins().GetBoomGuideEnd());
  Background(1);
  // Longer than the fuse, yet the clock stands still as long as the guide is open.
  Wait(level.boomTime + 5);
  EXPECT_EQ(ReadBoard().seconds, level.levelTime);

  // This touch closes the guide and must not select the tile beneath it as well.
  TouchCell({3, 3});
  EXPECT_FALSE(Sees("BoomGuide") || Sees("m_SelectSpr"));
  // 11.5 s are left on the fuse here and 9.5 after the next wait, which may show as 10 or 9.
  Wait(level.boomTime - 11.5);
  EXPECT_FALSE(Sees("m_BoomTimeText"));
  Wait(2);
  EXPECT_THAT(TextOf("m_BoomTimeText"), testing::AnyOf("10", "9"));
  ASSERT_TRUE(WaitUntil([&] { return Sees("ReviveView"); }, 10));
  UISys::Ins().CloseView(UIConfig::ReviveView);
  EXPECT_FALSE(LinkOnePair());
  // Long enough for the level's own time to run out after the bomb has already lost it.
  Wait(level.levelTime);
  EXPECT_FALSE(Sees("ReviveView")) << "the time-out lost the level a second time";

  Flow().Revive();
  EXPECT_FALSE(Sees("BoomGuide"));
  EXPECT_EQ(ReadBoard().seconds, level.levelTime);
  EXPECT_TRUE(LinkOnePair());
}

TEST_F(Board, LinkingTheBombsTileDefusesIt) {
  Play(kBombLevel);
  while (Flow().Board()->BombTile()) {
    // Without a link the board needs up to 1.6 s to reshuffle itself.
    if (!LinkOnePair()) Wait(1.6);
  }
  Wait(Flow().Level().boomTime + 1);
  EXPECT_FALSE(Sees("Parent/m_Boom") || Sees("ReviveView"));
}

TEST_F(Board, AWonLevelIsSavedOnceAndTheNextRunsAtOnce) {
  Play(1);
  EmptyBoard();
  ASSERT_TRUE(WaitUntil([] { return ReadBoard().level == 2; }, 1.6));
  // Two whole seconds of the new level's clock have passed, so it started without waiting for a
  // tap.
  Wait(2.1);
  EXPECT_EQ(ReadBoard().seconds, Flow().Level().levelTime - 2);
  Launch();
  AwaitBoard();
  EXPECT_EQ(ReadBoard().level, 2);
}

TEST_F(Board, ALevelThatStartsUnderAPopUpWaitsForIt) {
  Play(1);
  EmptyBoard();
  // Opened after the last pair is gone but before the next level starts.
  UISys::Ins().OpenView(UIConfig::SettingView, nullptr, true);
  Wait(5);
  EXPECT_EQ(ReadBoard().level, 2);
  EXPECT_EQ(ReadBoard().seconds, Flow().Level().levelTime);
  UISys::Ins().CloseView(UIConfig::SettingView);
  EXPECT_FALSE(ReadBoard().paused);
}

TEST_F(Board, TheLastRemovalChangesNothingOnceTheBoardIsLostOrGone) {
  // EmptyBoard leaves the win still to come, and each case cuts in before it. A win that came late
  // would raise the level once more, to 3 after NextLevel and to 2 after the others.
  const struct {
    std::function<void()> interrupt;
    int level;
  } cases[]{{[] { Flow().GameOver(false); }, 1},
            {[] { Flow().NextLevel(); }, 2},
            {[] { Flow().Revive(); }, 1},
            {[] { Flow().GoHome(); }, 1}};
  for (const auto& [interrupt, level] : cases) {
    Play(1);
    EmptyBoard();
    interrupt();
    Wait(3);
    EXPECT_EQ(GameDataMgr::Ins().GetGameData().level, level);
  }
}

TEST_F(Board, EffectsOverlapOnSourcesThatAreUsedAgain) {
  Play({.audio = 1, .guide = 1});
  GameSound& sound = *GameSound::Ins();
  // The node carries GameSound itself, which is left out, so the rest are its sources.
  const auto sources = [&] { return sound.GetNode().Components().size() - 1; };
  for (int round = 0; round < 2; ++round) {
    // By the second round the first sounds are over, so their three sources must be taken again
    // instead of growing to six.
    Wait(3);
    for (int i = 0; i < 3; ++i) sound.PlayBlockRemove();
    EXPECT_EQ(sources(), 3);
  }
  // Switched off, an effect takes no source, and the music doesn't start either.
  sound.m_SoundEffectOff = true;
  sound.PlayView();
  sound.PlayBGM();
  EXPECT_EQ(sources(), 3);
  EXPECT_FALSE(sound.GetNode().At<AudioSource>("m_BGMSource").IsPlaying());
}

/// Hurried taps and props at random moments, over levels of every size and slide.
TEST_F(Board, ABotNeverMeetsAnOddCountOrAStuckBoard) {
  GameJsonData save = SaveAtLevel(1);
  // Enough props that the bot doesn't run out.
  save.refresh = save.boom = save.prompt = 999;
  engine::Random luck(7);
  // Twelve levels from each start: 1 to 12 and 93 to 104.
  for (const int first : {1, 93}) {
    save.level = first;
    Play(save);
    bool refreshed = false;
    for (int turn = 0; ReadBoard().level < first + 12; ++turn) {
      // Ends the test if the bot stops making progress.
      ASSERT_LT(turn, 5000) << "level " << ReadBoard().level;
      ASSERT_TRUE(EveryCountIsEven()) << "level " << ReadBoard().level;
      const int die = luck.Range(0, 40);
      if (die == 0) Tap("MainView/m_Boom");
      if (die == 1) Tap("MainView/m_Prompt");
      if (die == 2) Tap("MainView/m_Refresh"), refreshed = true;
      // A link after the refresh hands the duty to reshuffle back to the game.
      if (LinkOnePair()) refreshed = false;
      if (!NextLink()) {
        // Time for the reshuffle or for the next level; PassView needs longer and has to be closed
        // by hand.
        Wait(1.6);
        if (Sees("PassView")) Wait(3), Tap("PassView/m_Close");
        ExpectTilesOnTheirCells();
        // Only the player's own refresh may leave a dead board.
        ASSERT_TRUE(NextLink() || refreshed) << "level " << ReadBoard().level;
        while (!NextLink()) Tap("MainView/m_Refresh");
      }
      // Short pauses let the next tap fall into slides and removals that are still running.
      Wait(luck.Range(0.f, .4f));
    }
  }
}

}  // namespace
}  // namespace HXGame
