/*
 * Takes a level from its deal to its end by driving the board, the background, the HUD and the
 * pop-ups together. StartGame makes the BlockMgr, ClearLevel and DealLevel empty and refill it
 * from level to level, and GoHome destroys it. Calls that may come while there is no board
 * therefore test m_BlockMgr first.
 */
#include "puzzle/wiring/LevelFlow.h"

#include "puzzle/board/BGMgr.h"
#include "puzzle/board/BlockMgr.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/ReviveView.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/wiring/Game.h"
#include "puzzle/ztbase/UISys.h"

namespace HXGame {

using namespace ZTBASE;

namespace {

bool IsBoomGuideUp() { return BoardRoot::Ins()->BoomGuide->GetNode().IsActive(); }

}  // namespace

// Both are defined here because the unique_ptr needs the complete BlockMgr to delete it, and the
// header only declares that class.
LevelFlow::LevelFlow() = default;
LevelFlow::~LevelFlow() = default;

void LevelFlow::StartGame() {
  ClearLevel();
  m_BlockMgr = std::make_unique<BlockMgr>();
  DealLevel();
}

void LevelFlow::ResetGame() {
  if (!m_BlockMgr) return;
  ClearLevel();
  DealLevel();
  GameRoot::Ins()->MainView->StartLevel();
}

void LevelFlow::NextLevel() {
  SDKMgr::Track(SDKEventConfig::Game_Play_level);
  // Has to precede ResetGame, which deals whatever GetGameData returns by then.
  GameDataMgr::Ins().PassLevel(m_GameData.level);
  ResetGame();
  SDKMgr::AllowThreeDayGift();
}

void LevelFlow::GameOver(bool isBoom) {
  // A board that already has its outcome ignores a late loss, so no ReviveView opens over it.
  if (!m_BlockMgr || m_BlockMgr->IsDecided()) return;
  GameSound::Ins()->PlayView();
  m_BlockMgr->GameOver();
  UISys::Ins().OpenView<ReviveView>(UIConfig::ReviveView, nullptr, true).Track(isBoom);
}

void LevelFlow::GoHome() {
  ClearLevel();
  m_BlockMgr.reset();
  GameRoot::Ins()->MainView->Close();
  GameRoot::Ins()->HomeView->Show();
}

// The background and the guide are reset even without a board; the rest needs one.
void LevelFlow::ClearLevel() {
  BGMgr::ResetBlockBG();
  BoardRoot::Ins()->BoomGuide->Close();
  if (!m_BlockMgr) return;
  m_BlockMgr->ClearBoard();
  m_BlockMgr->ResetBlock();
  m_BlockMgr->StopBoom();
}

// Needs a BlockMgr, which both callers make sure of.
void LevelFlow::DealLevel() {
  m_GameData = GameDataMgr::Ins().GetGameData();
  m_BlockMgr->InitBlock(m_GameData);
  m_BlockMgr->StartBlock();
  BGMgr::SetBGScale(m_GameData);
  BGMgr::MoveBlockBoard();
  // Sets the pause either way: a level dealt under an open pop-up starts paused, and otherwise a
  // pause left from the level before is lifted.
  SetPaused(IsPlayBlocked());
}

// Only a request: while something still blocks play it is dropped, not remembered, so it has to be
// made again once the block is gone.
void LevelFlow::ContinueTime() {
  if (!IsPlayBlocked()) SetPaused(false);
}

bool LevelFlow::IsPlayBlocked() const {
  return (m_BlockMgr && m_BlockMgr->IsDecided()) || IsBoomGuideUp() || Game::Ins()->IsBlockedBySDK() ||
         UISys::IsAnyPopUpOpen() || GameRoot::Ins()->SDKView->IsUnveiling();
}

bool LevelFlow::IsLevelWon() const { return m_BlockMgr && m_BlockMgr->IsWon(); }

void LevelFlow::SetPaused(bool paused) {
  MainView& hud = *GameRoot::Ins()->MainView;
  paused ? hud.PauseTime() : hud.ContinueTime();
  if (m_BlockMgr) m_BlockMgr->SetPauseBoom(paused);
}

void LevelFlow::ReFreshBoard() {
  if (m_BlockMgr) m_BlockMgr->ShuffleCards();
}

void LevelFlow::BoomProp() {
  if (m_BlockMgr) m_BlockMgr->BoomProp();
}

void LevelFlow::PromptProp() {
  if (m_BlockMgr) m_BlockMgr->PromptProp();
}

}  // namespace HXGame
