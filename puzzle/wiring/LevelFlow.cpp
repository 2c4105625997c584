#include "puzzle/flow/GameMgr.h"

#include "puzzle/board/BGMgr.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/Game.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameRoot.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/ReviveView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace ZTBASE;

namespace {

bool IsBoomGuideUp() { return GameRoot::Ins()->BoomGuide->GetNode().IsActive(); }

}  // namespace

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

void GameMgr::StartGame() {
  ClearLevel();
  m_BlockMgr = std::make_unique<BlockMgr>();
  DealLevel();
}

void GameMgr::ResetGame() {
  if (!m_BlockMgr) return;
  ClearLevel();
  DealLevel();
  GameRoot::Ins()->MainView->StartLevel();
}

void GameMgr::NextLevel() {
  SDKMgr::Track(SDKEventConfig::Game_Play_level);
  GameDataMgr::Ins().PassLevel(m_GameData.level);
  ResetGame();
  SDKMgr::AllowThreeDayGift();
}

void GameMgr::GameOver(bool isBoom) {
  if (!m_BlockMgr || m_BlockMgr->IsDecided()) return;
  GameSound::Ins()->PlayView();
  m_BlockMgr->GameOver();
  UISys::Ins().OpenView<ReviveView>(UIConfig::ReviveView, nullptr, true).Track(isBoom);
}

void GameMgr::GoHome() {
  ClearLevel();
  m_BlockMgr.reset();
  GameRoot::Ins()->MainView->Close();
  GameRoot::Ins()->HomeView->Show();
}

void GameMgr::ClearLevel() {
  BGMgr::ResetBlockBG();
  GameRoot::Ins()->BoomGuide->Close();
  if (!m_BlockMgr) return;
  m_BlockMgr->ClearBoard();
  m_BlockMgr->ResetBlock();
  m_BlockMgr->StopBoom();
}

void GameMgr::DealLevel() {
  m_GameData = GameDataMgr::Ins().GetGameData();
  m_BlockMgr->InitBlock(m_GameData);
  m_BlockMgr->StartBlock();
  BGMgr::SetBGScale(m_GameData);
  BGMgr::MoveBlockBoard();
  SetPaused(IsPlayBlocked());
}

void GameMgr::ContinueTime() {
  if (!IsPlayBlocked()) SetPaused(false);
}

bool GameMgr::IsPlayBlocked() const {
  return (m_BlockMgr && m_BlockMgr->IsDecided()) || IsBoomGuideUp() || Game::Ins()->IsBlockedBySDK() ||
         UISys::IsAnyPopUpOpen() || GameRoot::Ins()->SDKView->IsUnveiling();
}

void GameMgr::SetPaused(bool paused) {
  MainView& hud = *GameRoot::Ins()->MainView;
  paused ? hud.PauseTime() : hud.ContinueTime();
  if (m_BlockMgr) m_BlockMgr->SetPauseBoom(paused);
}

void GameMgr::ReFreshBoard() {
  if (m_BlockMgr) m_BlockMgr->ShuffleCards();
}

void GameMgr::BoomProp() {
  if (m_BlockMgr) m_BlockMgr->BoomProp();
}

void GameMgr::PromptProp() {
  if (m_BlockMgr) m_BlockMgr->PromptProp();
}

}  // namespace HXGame
