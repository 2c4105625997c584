#pragma once

#include "puzzle/board/Block.h"
#include "puzzle/ztbase/PoolSys.h"

namespace HXGame {

class BlockPool : public ZTBASE::IPool {};
class BlockBgPool : public ZTBASE::IPool {};

using BlockBGBoard = CellMap<engine::Ref<BlockBG>>;

/// Deals the faces and empties the ring.
class PropMgr {
 public:
  void Init(const BlockBoard& board) { m_BlockBoard = &board; }

  /// The tiles of the interior, row by row from the bottom left.
  [[nodiscard]] BlockList GetBlock() const;
  void RandomBlockType() const;
  void RemoveAroundBlock(const BlockBGBoard& backgrounds, BlockBgPool& pool) const;

 private:
  const BlockBoard* m_BlockBoard = nullptr;
};

}  // namespace HXGame
