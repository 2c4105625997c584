#pragma once

#include "engine/input/BoxArea.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

class Block;

/// Introduces the player's first bomb, and holds level time until it is tapped away.
class BoomGuide : public engine::Component {
 public:
  void Show(Block& block);
  void Close();
  /// Whether the guide swallows the touch of this frame.
  [[nodiscard]] bool GetIsOverlapPoint() const;

  void Bind(engine::Fields& fields) override;

 private:
  /// After the tiles have had their turn, so that the closing touch reaches none of them.
  void LateUpdate() override;
  void PlaceTips() const;

  engine::Ref<engine::Node> m_Tips, m_Halo;
  engine::Ref<engine::BoxArea> m_BoxCollider, m_CloseBoxCollider;
  engine::Ref<Block> m_Block;
};

}  // namespace HXGame
