/*
 * Exercises the small framework under the game: the registry of systems, the game manager, object
 * pools, the event bus and button callbacks. Systems are registered under a SysEnum key and
 * fetched by that key, while GameBase components pass the engine's frames on to them. The pool and
 * event tests build their own instances and need no registered system.
 */
#include <gmock/gmock.h>

#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/GameBase.h"
#include "puzzle/ztbase/GameSys.h"
#include "puzzle/ztbase/PoolSys.h"
#include "puzzle/ztbase/UISys.h"
#include "tests/support/EngineTest.h"

namespace ZTBASE {
namespace {

using namespace engine;

using Framework = test::EngineTest;

// Counts the calls it receives, and stands in both for a system and for a game manager.
struct CountingSys : GameSys {
  void InitSys() override { ++inits; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int inits = 0, updates = 0, lateUpdates = 0;
};

TEST_F(Framework, EveryObjectDrivesTheSystemsAndAKeyIsLoadedOnce) {
  SysManager::LoadSys<CountingSys>(SysEnum::UISys);
  // The key is already taken, so this load is dropped and logged; the CountingSys above stays
  // registered and is fetched below.
  SysManager::LoadSys<UISys>(SysEnum::UISys);
  EXPECT_EQ(Logged("已經加載UISys系統"), 1);

  Node::Create("running").Add<GameBase>();
  Node::Create("paused").Add<GameBase>().IsPause = true;
  runtime->Step(kFrameSeconds);
  const auto& system = SysManager::GetSys<CountingSys>(SysEnum::UISys);
  // Two objects drive one system. IsPause holds back Update but not LateUpdate, hence one update
  // and two late updates.
  EXPECT_EQ(std::tuple(system.inits, system.updates, system.lateUpdates), std::tuple(1, 1, 2));
}

TEST_F(Framework, ASystemNeverLoadedIsASpareWithAWarning) {
  SysManager::LoadSys<UISys>(SysEnum::UISys);
  auto& spare = SysManager::GetSys<EventSys>(SysEnum::EventSys);
  // The spare is kept after the first request, so the second returns the same object and adds no
  // second warning.
  EXPECT_EQ(&SysManager::GetSys<EventSys>(SysEnum::EventSys), &spare);
  (void)SysManager::GetSys<UISys>(SysEnum::UISys);
  EXPECT_EQ(Logged("No EventSys system is loaded"), 1);
  EXPECT_EQ(Logged("No UISys system is loaded"), 0);
}

TEST_F(Framework, HoldsOneGameManager) {
  SysManager::LoadSys<GameSys>(SysEnum::GameSys);
  EXPECT_EQ(GameSys::Ins().GetGame<CountingSys>(), nullptr);
  const auto* first = &GameSys::Ins().CreatGame<CountingSys>();
  // Creating again returns the existing manager instead of replacing it, so pointers to it stay
  // valid.
  EXPECT_EQ(&GameSys::Ins().CreatGame<CountingSys>(), first);
  EXPECT_EQ(GameSys::Ins().GetGame<CountingSys>(), first);
}

TEST_F(Framework, APoolHandsBackItsOldestLivingObject) {
  PoolSys pools;
  // Before CreatPool, each request yields a different pool, so anything recycled into one would
  // not be found again.
  EXPECT_NE(pools.GetPool<IPool>("Block"), pools.GetPool<IPool>("Block"));
  pools.CreatPool<IPool>("Block");
  Node &gone = Node::Create("gone"), &older = Node::Create("older"), &newer = Node::Create("newer");
  for (Node* node : {&gone, &older, &newer}) pools.GetPool<IPool>("Block")->RecycleObj(*node);
  // Destroyed while it lies in the pool: GetObj has to pass over it and hand out the next oldest,
  // switched on again.
  gone.Destroy();
  EXPECT_EQ(&pools.GetPool<IPool>("Block")->GetObj("item"), &older);
  EXPECT_TRUE(older.IsActive());
  EXPECT_FALSE(newer.IsActive());
}

TEST_F(Framework, ListenersMayChangeTheirListDuringAnEvent) {
  EventSys bus;
  std::string heard;
  // Changes the list while it is being walked. Across both events each digit is heard once; were
  // the first listener still registered for the second event, another 1 would follow.
  bus.AddListionter("a", [&] {
    heard += '1';
    bus.AddListionter("a", [&] { heard += '3'; });
    bus.RemoveListionter("a");
  });
  bus.AddListionter("a", [&] { heard += '2'; });
  bus.TriggerEvent("a");
  bus.TriggerEvent("a");
  EXPECT_EQ(heard, "123");
}

TEST_F(Framework, ClickCallbacksAddUp) {
  Node& button = Build(R"(<Node name="button" size="100,100"/>)");
  std::string heard;
  UISys::Ins().ButtonClick(button, [&] { heard += '1'; });
  // The second form of callback receives the clicked node. It adds to the first instead of
  // replacing it, and they run in order of registration.
  UISys::Ins().ButtonClick(button, [&](Node& clicked) { heard += clicked.Name(); });
  Tap("button");
  EXPECT_EQ(heard, "1button");
}

}  // namespace
}  // namespace ZTBASE
