/*
 * Passes pauses from pop-ups and SDK views on to the current GameMgr, if there is one. A call made
 * without a game is dropped, not kept for later.
 */
#include "puzzle/ui/LevelTime.h"

#include "puzzle/flow/GameMgr.h"

namespace HXGame {

using namespace ZTBASE;

void PauseLevelTime() {
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->PauseTime();
}

void ContinueLevelTime() {
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->ContinueTime();
}

void HoldLevelTime(eSDKViewDelegateType type, const SDKViewDelegate&) {
  // Other event types leave the time as it is.
  if (type == eSDKViewDelegateType::Show) PauseLevelTime();
  if (type == eSDKViewDelegateType::Destory) ContinueLevelTime();
}

void PausingView::Show() {
  IView::Show();
  PauseLevelTime();
}

void PausingView::Close() {
  IView::Close();
  ContinueLevelTime();
}

}  // namespace HXGame
