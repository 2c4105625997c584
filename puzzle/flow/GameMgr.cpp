/*
 * Runs a level from deal to end by driving the board, the HUD and the views. StartGame makes the
 * board's manager and GoHome drops it; between the two, ResetGame and NextLevel clear and deal
 * again with the same one. Each deal reads the saved level from GameDataMgr, so progress must be
 * saved before it. Without a manager, restarts, losses and props do nothing.
 */
#include "puzzle/flow/GameMgr.h"

#include <algorithm>
#include <array>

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
#include "puzzle/ztbase/UISys.h"

namespace HXGame {
namespace {

/// The game's pop-ups that hold level time while they are open.
constexpr std::array kPausingViews{UIConfig::SettingView, UIConfig::DetailsView, UIConfig::ShopView,
                                   UIConfig::CircleGuideView};

bool IsBoomGuideUp() { return GameRoot::Ins()->BoomGuide->GetNode().IsActive(); }

bool IsPausingViewOpen() {
  return std::ranges::any_of(kPausingViews, [](const char* view) { return UISys::Ins().IsOpen(view); });
}

bool IsPlayBlocked() { return IsBoomGuideUp() || Game::Ins()->IsBlockedBySDK() || IsPausingViewOpen(); }

}  // namespace

GameMgr::GameMgr() = default;
// m_BlockMgr can only be destroyed where BlockMgr is a complete type, as it is here.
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
  GameDataMgr::Ins().NextLevel();
  ResetGame();
  SDKMgr::AllowThreeDayGift();
}

void GameMgr::GameOver(bool isBoom) {
  // A level already lost or won stays as it is, so bomb and countdown running out together open
  // one ReviveView.
  if (!m_BlockMgr || m_BlockMgr->IsDecided()) return;
  GameSound::Ins()->PlayView();
  m_BlockMgr->GameOver();
  UISys::Ins().OpenView<ReviveView>(UIConfig::ReviveView, nullptr, true).Track(isBoom);
}

void GameMgr::GoHome() {
  // Comes before the reset, as clearing the board needs its manager.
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
  // A board dealt under an open shop starts with both clocks held.
  SetPaused(IsPlayBlocked());
}

void GameMgr::ContinueTime() {
  if (!IsBoomGuideUp()) SetPaused(false);
}

bool GameMgr::IsHeld() const {
  return (m_BlockMgr && m_BlockMgr->IsDecided()) || Game::Ins()->IsAdShowing() || IsPausingViewOpen();
}

// The countdown and the bomb's fuse switch together, so neither gains time on the other.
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
