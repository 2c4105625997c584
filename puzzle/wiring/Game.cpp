/*
 * Starts the game and turns interruptions from outside into pauses of level time. _Init loads the
 * systems, then the save data, then the SDK, whose answers arrive in OnSDKStarted and OnAd. Ads
 * and app switches go through GamePauseTime and GameContinueTime to the current game manager,
 * which in turn asks IsBlockedBySDK before it lets time run again.
 */
#include "puzzle/wiring/Game.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/flow/ExcelSys.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameDataSys.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/wiring/LevelFlow.h"
#include "puzzle/ztbase/EventSys.h"
#include "puzzle/ztbase/PoolSys.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void Game::_Init() {
  Ins() = this;
  // Stores functions only. LevelFlow::Make works through GameSys, so it must not be called until
  // that system has been loaded below.
  GameMgr::Maker::Inst() = {.make = &LevelFlow::Make, .buildAhead = &BlockMgr::BuildAhead};
  SysManager::InitSys();
  SysManager::LoadSys<AudioSys>(SysEnum::AudioSys);
  SysManager::LoadSys<EventSys>(SysEnum::EventSys);
  SysManager::LoadSys<UISys>(SysEnum::UISys);
  SysManager::LoadSys<GameDataSys>(SysEnum::GameDataSys);
  SysManager::LoadSys<GameSys>(SysEnum::GameSys);
  SysManager::LoadSys<PoolSys>(SysEnum::PoolSys);
  SysManager::LoadSys<ExcelSys>(SysEnum::ExcelSys);
  GameDataMgr::Ins().InitData();
  InitSDK();
  SDKMgr::Track(SDKEventConfig::App_open);
  SDKMgr::Track(SDKEventConfig::App_open_suc);
}

void Game::_OnStart() { GameSound::Ins()->InitData(); }

void Game::_OnApplicationPause(bool pause) {
  if (!pause) return GameContinueTime();
  // Sent each time the app goes to the background, so one run of the game can report it more than
  // once.
  SDKMgr::Track(SDKEventConfig::Game_end);
  GamePauseTime();
}

void Game::InitSDK() {
  SDKMgr::InitSDK(WhileAlive(&Game::OnSDKStarted));
  SDKMgr::AddAdListener(WhileAlive(&Game::OnAd));
}

void Game::OnSDKStarted(bool ret) {
  // A refusal can come at once, before the screens have been created; they start out hiding what needs the SDK.
  const GameRoot* root = GameRoot::Ins();
  if (!root) return;
  if (ret) {
    root->SDKView->SDKInitSuc = true;
    root->SDKView->InitView();
  }
  // Reached after a refusal too; after a success the SDK view has been set up by now.
  root->HomeView->StimulateEvent(nullptr);
}

void Game::OnAd(bool show) {
  // Must be set before the calls below: ContinueTime asks IsBlockedBySDK, which reads this flag,
  // and with a stale true the level would stay paused after the ad.
  m_AdShowing = show;
  if (show) {
    GameSound::Ins()->StopBGM();
    GamePauseTime();
  } else {
    GameSound::Ins()->PlayBGM();
    GameContinueTime();
  }
}

void Game::GamePauseTime() {
  // Null until the first game manager is made, so an early ad or app switch has no level time to
  // stop.
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->PauseTime();
}

void Game::GameContinueTime() {
  Log::Info("哈哈：try continue");
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->ContinueTime();
}

bool Game::IsBlockedBySDK() {
  if (m_AdShowing) return true;
  // Looked up again on each call until the node exists, then kept. Without it only the ad flag
  // counts.
  if (!m_SDKUI) m_SDKUI = Scene::Find(kSDKUIPath);
  return m_SDKUI && std::ranges::any_of(m_SDKUI->Children(), [](const Node* view) {
           return view->IsActive() && SDKMgr::HoldsLevelTime(view->Name(), view);
         });
}

}  // namespace HXGame
