/*
 * Checks how the game's save is read, repaired and written, and how a level number finds its row
 * in the level table. Tests put text into the save file, have the shared GameDataMgr read it
 * again, and look at the values, the file or the log.
 */
#include <filesystem>
#include <set>

#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameDataSys.h"
#include "tests/support/EngineTest.h"

namespace HXGame {
namespace {

using namespace engine;

class SaveFile : public test::EngineTest {
 protected:
  // The file must be replaced before InitData, which reads it. The reference is to the one shared
  // instance, so a later Load changes what an earlier reference shows.
  GameDataMgr& Load(const std::string& content) {
    Files::Replace(path, content);
    GameDataMgr::Ins().InitData();
    return GameDataMgr::Ins();
  }
  GameData Level(int level) { return Load(fmt::format(R"({{"level":{}}})", level)).GetGameData(); }

  const std::string path = Files::InDataFolder("GameData.json");
};

TEST_F(SaveFile, IsWrittenWholeByEachSetter) {
  auto& data = Load(R"({"level":7,"unknown":1})");
  data.NextLevel();
  data.SetBoom(-2);
  data.SetSoundEffectOff(true);
  // Level 7 has become 8, a stock of -2 is stored as 0, keys absent from the input have their
  // defaults, and the unknown key is gone.
  EXPECT_EQ(Files::Read(path),
            R"({"audio":0,"soundeffect":1,"vibrate":0,"notice":0,"level":8,"guide":0,"boomguide":0,"socail":0,)"
            R"("jump":3,"refresh":3,"boom":0,"prompt":3,"slots":0,"cards":0,"wheel":0,"prize":0,"receipts":[]})");
}

TEST_F(SaveFile, ADamagedOneIsSetAsideAndTheDefaultsApply) {
  // Searches by content, so the test does not depend on the name that the copy is given.
  const auto isKept = [&](const std::string& content) {
    for (const auto& file : std::filesystem::directory_iterator(application.dataFolder)) {
      if (file.path() != path && Files::Read(file.path()) == content) return true;
    }
    return false;
  };
  // Cut short, of a wrong type in one field, and not an object at all. In the second the level is
  // readable, yet nothing of it is taken over: the level is 1, not 9.
  for (const std::string damaged : {R"({"level":9,"ju)", R"({"level":9,"jump":[]})", "[9]"}) {
    EXPECT_EQ(Load(damaged).GetGameData().level, 1) << damaged;
    EXPECT_TRUE(isKept(damaged)) << damaged;
  }
  // An empty file also gives the defaults, but there is nothing in it to keep.
  EXPECT_EQ(Load("").GetJump(), 3);
  EXPECT_FALSE(isKept(""));
  EXPECT_EQ(Level(-4).level, 1);
}

TEST_F(SaveFile, AStockBelowNoneReadsAsNone) {
  auto& data = Load(R"({"level":3,"jump":-3,"refresh":-2147483648,"boom":0,"prompt":5})");
  EXPECT_EQ(std::vector({data.GetJump(), data.GetRefresh(), data.GetBoom(), data.GetPrompt()}),
            std::vector({0, 0, 0, 5}));
  // Were the -3 kept, a prop won would give -2 and the player would see no gain.
  data.SetJump(data.GetJump() + 1);
  EXPECT_EQ(data.GetJump(), 1) << "a prop won is one in stock";
}

TEST_F(SaveFile, AFailedWriteIsNotReportedAsSavedAndPlayGoesOn) {
  auto& data = Load("{}");
  std::filesystem::remove(path);
  // A folder with something in it now stands where the file belongs, so the write cannot succeed.
  std::filesystem::create_directories(path + "/in the way");
  data.NextLevel();
  EXPECT_EQ(data.GetGameData().level, 2);
  EXPECT_EQ(Logged("保存成功"), 0);
}

TEST_F(SaveFile, TheLevelTableShowsEverythingEarlyAndNeverRunsOut) {
  EXPECT_EQ(std::tuple(Level(1).difficulty, Level(1).boomTime, Level(1).expand.size()), std::tuple(0, 0, 0));
  std::set<std::string> met;
  for (int level = 1; level <= 12; ++level) {
    const GameData data = Level(level);
    met.insert(data.expand.begin(), data.expand.end());
    met.insert(fmt::format("size {}", data.difficulty));
    if (data.boomTime > 0) met.insert("bomb");
  }
  EXPECT_EQ(met, (std::set<std::string>{"0", "1", "2", "3", "size 0", "size 1", "size 2", "bomb"}));

  const LinkConfigDatas table = ExcelSys::Ins().ReadConfigData();
  // Past row 100 the rows 51 to 100 repeat: row = 51 + (level - 101) % 50. Level 151 gives 51 + 0,
  // and the largest int gives 51 + 46 = 97.
  for (const auto& [level, row] : {std::pair{100, 100u}, {101, 51}, {150, 100}, {151, 51}, {2147483647, 97}}) {
    EXPECT_EQ(table.ForLevel(level).level, row);
  }
  EXPECT_EQ(Level(151).level, 151);
}

}  // namespace
}  // namespace HXGame
