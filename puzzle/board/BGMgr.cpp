/*
 * Picks which frame is shown and how large the board is drawn, the scale coming from the screen's
 * height over its width.
 */
#include "puzzle/board/BGMgr.h"

#include <algorithm>

#include "engine/scene/Screen.h"
#include "puzzle/board/BoardRoot.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr float kReferenceAspect = 1.7786666f;
/// Any larger, and the tallest board would reach under the HUD.
constexpr float kLargestScale = 1.01f;

void HideFrames() {
  for (const auto& frame : BoardRoot::Ins()->BoardList) frame->SetActive(false);
}

}  // namespace

void BGMgr::ResetBlockBG() {
  HideFrames();
  BoardRoot::Ins()->Parent->SetScale(1);
  BoardRoot::Ins()->Parent->SetPosition(Vec2(0));
}

void BGMgr::SetBGScale(const GameData& gameData) {
  HideFrames();
  BoardRoot::Ins()->BoardList.at(gameData.difficulty)->SetActive(true);
}

void BGMgr::MoveBlockBoard() { BoardRoot::Ins()->Parent->SetScale(ScaleFor(Screen::Size())); }

float BGMgr::ScaleFor(Vec2 screenSize) {
  // A 1080 x 2400 screen has an aspect of 2.22 and gets 0.8; a 1536 x 2048 one would get 1.334 and
  // is held to 1.01.
  return std::min(kReferenceAspect / (screenSize.y / screenSize.x), kLargestScale);
}

void BoardFit::Update() {
  // The stored size starts at zero, so the first call sets the scale.
  if (m_screenSize == Screen::Size()) return;
  m_screenSize = Screen::Size();
  GetNode().SetScale(BGMgr::ScaleFor(m_screenSize));
}

}  // namespace HXGame
