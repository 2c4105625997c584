#pragma once

#include <array>
#include <vector>

#include "engine/input/BoxArea.h"
#include "engine/motion/Tween.h"
#include "engine/render/LineRenderer.h"
#include "puzzle/board/TileGrid.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/GameBase.h"

namespace HXGame {

enum class eBlockState { Normal, Hide };

/// What stands in one cell: a tile or, in state `Hide`, an empty place that paths are drawn through.
class Block : public ZTBASE::GameBase {
 public:
  using AddClickCubeDeleget = engine::Callback<Block*>;

  void InitData(int row, int col, int imageType);
  void AddClickAddListener(AddClickCubeDeleget listener) { m_AddClickCubeDeleget.Add(std::move(listener)); }
  void SetBlockType(int imageType);
  /// Sets the state and, unlike writing `State`, the look and the hit area with it.
  void ChangeBlockType(eBlockState state);
  [[nodiscard]] eBlockState GetBlockState() const { return State; }
  [[nodiscard]] bool IsTile() const { return State == eBlockState::Normal; }
  [[nodiscard]] Cell GetCell() const { return {Row, Col}; }
  /// Makes it invisible and untouchable.
  void Lucency();

  void TrunOn() { Highlight(true); }
  void TrunOff() { Highlight(false); }
  [[nodiscard]] bool IsHighlighted() const { return m_isSelect; }
  /// Springs up, to show that the face is new.
  void Pop();
  void Fade();
  /// Blows the tile up.
  void BoomProp();
  /// Blows up the bomb on the tile.
  void Explode();

  /// This cell's segment of a path.
  [[nodiscard]] engine::LineRenderer& Line() const { return *m_Line; }
  void ShowDot();
  void ShowNumDot(int num);
  void ShowError();
  /// Hides the star, the number and the error mark.
  void HideDot();
  /// Around a move of an empty cell's object, these keep whatever it still shows where the player saw it.
  void SignDotPos();
  void RevertDotPos();
  /// Retires the tile and sends its star to the score slider.
  void DoMoveDot();

  void ShowBoom();
  void HideBoom();
  void SetBoomState(int curTime, int maxTime);
  /// Raises the tile above the bomb guide's shade, and lowers it again.
  void SetBoomGuide();
  void EndBoomGuide();

  // In the world.
  [[nodiscard]] engine::Vec2 GetPos() const { return GetNode().Position(); }
  void SetPos(engine::Vec2 position);
  /// Slides there, in place of a running slide.
  void DoPos(engine::Vec2 position);

  void Bind(engine::Fields& fields) override;

  int Row = 0, Col = 0;
  int ImageType = 0;
  eBlockState State = eBlockState::Normal;

 private:
  void _Init() override;
  void _Update() override;

  void InitSprite();
  void MyOnMouseDown(engine::Vec2 worldPoint);
  void Highlight(bool on);
  void DotMove();
  void SetDotOrder(int order);
  [[nodiscard]] std::array<engine::Node*, 3> Remains() const;

  /// Holds the plate and the face.
  engine::Ref<engine::Node> m_Body;
  engine::Ref<engine::Image> m_MainSpr, m_BGSpr, m_SelectSpr, m_BoomSpriteRenderer;
  engine::Ref<engine::Node> m_Dot, m_NumDot, m_ErrDot, m_Boom;
  engine::Ref<engine::Text> m_DotNum, m_BoomTimeText;
  engine::Ref<engine::Animator> m_BoomAnimator;
  engine::Ref<engine::LineRenderer> m_Line;
  engine::Ref<engine::BoxArea> m_BoxCollider;
  /// By face number; all tiles share it.
  const std::vector<engine::SpritePtr>* m_Sprite = nullptr;

  engine::Signal<Block*> m_AddClickCubeDeleget;
  bool m_isSelect = false;
  engine::Tween m_DotTweener, m_MoveTweener, m_PressTweener, m_PopTweener;
  /// Where the `Remains` were.
  std::array<engine::Vec2, 3> m_SignedPos{};
  engine::Vec2 m_OriScale{1};
};

/// The hollow that a tile lies in. It is not drawn until a tile has left it, which saves a layer on a full board.
class BlockBG : public ZTBASE::GameBase {
 public:
  void Uncover() { m_Hollow->SetActive(true); }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Node> m_Hollow;
};

using BlockBoard = CellMap<engine::Ref<Block>>;
using BlockList = std::vector<engine::Ref<Block>>;

/// The board for the rules. A tile that is fading away has left it already.
[[nodiscard]] TileGrid FacesOf(const BlockBoard& board);

}  // namespace HXGame
