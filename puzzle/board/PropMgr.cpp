/*
 * Deals random faces to the interior tiles and hides the blocks of the outer ring. `Init` must
 * have supplied the board before either.
 */
#include "puzzle/board/PropMgr.h"

#include "puzzle/board/BoardRules.h"
#include "puzzle/ztbase/GameUtlis.h"

namespace HXGame {

using namespace ZTBASE;

BlockList PropMgr::GetBlock() const {
  BlockList tiles;
  for (const auto& block : *m_BlockBoard) {
    if (block->IsTile() && m_BlockBoard->IsInterior(block->GetCell())) tiles.push_back(block);
  }
  return tiles;
}

void PropMgr::RandomBlockType() const {
  const BlockList tiles = GetBlock();
  // Dealing for exactly the tiles found lets `faces[i]` belong to `tiles[i]`.
  const auto faces = DealFaces(static_cast<int>(tiles.size()), GameUtlis::RandomAmount);
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetBlockType(faces[i]);
}

void PropMgr::RemoveAroundBlock(const BlockBGBoard& backgrounds, BlockBgPool& pool) const {
  for (const auto& block : *m_BlockBoard) {
    if (m_BlockBoard->IsInterior(block->GetCell())) continue;
    block->ChangeBlockType(eBlockState::Hide);
    block->Lucency();
    // Only the background returns to the pool; the hidden block keeps its place on the board.
    pool.RecycleObj(backgrounds[block->GetCell()]->GetNode());
  }
}

}  // namespace HXGame
