/*
 * Marks the bomb's tile with a halo and a tip, and keeps both on it every frame until the close
 * area is touched. Level time is paused on showing and resumed by that touch.
 */
#include "puzzle/board/BoomGuide.h"

#include <algorithm>

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/flow/GameDataMgr.h"
#include "puzzle/flow/GameMgr.h"

namespace HXGame {

using namespace engine;

namespace {

constexpr float kTipsLeftmost = -3.7f, kTipsRightmost = 3.2f;
constexpr float kTipsRise = 2;

bool IsTouched(const BoxArea& area) {
  const auto point = NewBoardTouch();
  return point && area.Contains(*point);
}

}  // namespace

void BoomGuide::Bind(Fields& fields) { ENGINE_BIND(fields, m_Tips, m_Halo, m_BoxCollider, m_CloseBoxCollider); }

void BoomGuide::Show(Block& block) {
  GetNode().SetActive(true);
  m_Block = block;
  PlaceTips();
  block.SetBoomGuide();
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->PauseTime();
  // Reported on showing, not on closing, so the guide counts as done even if it is never tapped
  // away.
  GameDataMgr::Ins().BoomGuideEnd();
}

// Does not resume level time; `LateUpdate` does that itself after calling this.
void BoomGuide::Close() {
  if (m_Block) m_Block->EndBoomGuide();
  m_Block = nullptr;
  GetNode().SetActive(false);
}

bool BoomGuide::GetIsOverlapPoint() const { return IsTouched(*m_BoxCollider); }

void BoomGuide::LateUpdate() {
  // The board is scaled only after the deal, and a prop may still slide the tile.
  PlaceTips();
  if (!IsTouched(*m_CloseBoxCollider)) return;
  Close();
  if (GameMgr* game = ZTBASE::GameSys::Ins().GetGame<GameMgr>()) game->ContinueTime();
}

void BoomGuide::PlaceTips() const {
  if (!m_Block) return;
  const Vec2 tile = m_Block->GetPos();
  m_Halo->SetPosition(tile);
  // The halo stays on the tile while the tip keeps within its horizontal bounds: for a tile at x =
  // 5 it stands at 3.2.
  m_Tips->SetPosition({std::clamp(tile.x, kTipsLeftmost, kTipsRightmost), tile.y + kTipsRise});
}

}  // namespace HXGame
