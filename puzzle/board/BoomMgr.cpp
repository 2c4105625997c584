/*
 * Puts a bomb on a tile and burns its fuse in a routine that updates the tile every second and
 * ends the game at 0. `Init` must come first, as it supplies the board and the fuse length. The
 * routine's callbacks use `m_targetBlock`, so it is set before the countdown starts.
 */
#include "puzzle/board/BoomMgr.h"

#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"
#include "puzzle/ztbase/GameUtlis.h"
#include "puzzle/ztbase/ObjectBase.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void BoomMgr::Init(const GameData& gameData, const BlockBoard& board) {
  m_maxBoomTime = gameData.boomTime;
  m_BlockBoard = &board;
}

void BoomMgr::SetBoom() {
  if (m_maxBoomTime <= 0) return;
  StopBoom();
  m_IsPause = false;
  // Keeps off the ring: of 10 rows, the draw gives 0 to 7 and so row 1 to 8.
  const int row = 1 + GameUtlis::RandomAmount(m_BlockBoard->Rows() - 2);
  const int col = 1 + GameUtlis::RandomAmount(m_BlockBoard->Cols() - 2);
  m_targetBlock = (*m_BlockBoard)[{row, col}];
  m_targetBlock->ShowBoom();
  StartBoomTime();
  if (!GameDataMgr::Ins().GetBoomGuideEnd()) BoardRoot::Ins()->BoomGuide->Show(*m_targetBlock);
}

void BoomMgr::StartBoomTime() {
  m_countDown.Stop();
  m_curBoomTime = m_maxBoomTime;
  m_countDown =
      SysManager::GetObjectBase().StartCortinue(BoomCountDown([this] { BoomProgress(); }, [this] { BoomEnd(); }));
}

Routine BoomMgr::BoomCountDown(Action progress, Action end) {
  // A fuse of 3 reports 3, 2, 1 and 0, then ends.
  progress();
  while (m_curBoomTime > 0) {
    co_await Seconds(1);
    if (!m_IsPause) --m_curBoomTime;
    progress();
  }
  end();
}

void BoomMgr::BoomProgress() const { m_targetBlock->SetBoomState(m_curBoomTime, m_maxBoomTime); }

void BoomMgr::BoomEnd() const {
  m_targetBlock->Explode();
  ZTBASE::GameSys::Ins().GetGame<GameMgr>()->GameOver(true);
}

void BoomMgr::RemoveBoom(const Block& block) {
  // Compares identity, not cell or face, so the bomb stays with its tile.
  if (&block == m_targetBlock) StopBoom();
}

void BoomMgr::StopBoom() {
  if (m_targetBlock) m_targetBlock->HideBoom();
  m_targetBlock = nullptr;
  m_countDown.Stop();
}

}  // namespace HXGame
