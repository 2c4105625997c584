/*
 * Runs one cell's object: its face, highlight, bomb, star and the animations between them. A tap
 * is tested against the hit area in the frame update and passed to the listeners, which decide
 * what it means. `State` says whether a tile stands here, and several effects leave it alone, so
 * the caller has to set it. The object outlives its tile: as an empty place it still carries path
 * lines and stars, and slides swap it to other cells.
 */
#include "puzzle/board/Block.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoardSpace.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/GameConfig.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/MainView.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

namespace {

constexpr float kPressScale = .8f;
constexpr float kPressSeconds = .1f;
constexpr float kPopScale = .55f;
constexpr float kPopSeconds = .45f, kPopSecondsPerRow = .02f;
constexpr int kFuseShownFrom = 10;
constexpr Vec2 kFuseBarSize{.9f, .17f};
constexpr int kFaceOrder = -2, kPlateOrder = -5;
constexpr int kGuideFaceOrder = 0, kGuidePlateOrder = -1;
/// On the path a star lies under the HUD, as the line does; on its way to the slider it flies over it.
constexpr int kStarOnPathOrder = -1, kStarFlyingOrder = 101;

struct FaceTable {
  FaceTable() {
    // By number rather than text, so that 10 comes after 9 and not before 2. A name that does not
    // begin with a number makes `stoi` throw.
    std::ranges::sort(sprites, {}, [](const SpritePtr& face) { return std::stoi(face->name); });
  }

  std::vector<SpritePtr> sprites = Resources::LoadSprites("Image/BlockImage");
};

}  // namespace

void Block::Bind(Fields& fields) {
  GameBase::Bind(fields);
  ENGINE_BIND(fields, m_Body, m_MainSpr, m_BGSpr, m_SelectSpr, m_Line, m_Dot, m_NumDot, m_DotNum, m_ErrDot);
  ENGINE_BIND(fields, m_Boom, m_BoomTimeText, m_BoomSpriteRenderer, m_BoomAnimator);
}

void Block::_Init() {
  m_BoxCollider = GetNode().Require<BoxArea>();
  m_BoxCollider->SetEnabled(true);
  TrunOff();
  HideDot();
  HideBoom();
  InitSprite();
}

void Block::InitSprite() { m_Sprite = &Single<FaceTable>().sprites; }

void Block::InitData(int row, int col, int imageType) {
  Row = row;
  Col = col;
  SetBlockType(imageType);
  // Taken as the scale to return to after a press, so the node must have its board scale before
  // this call.
  m_OriScale = GetNode().Scale();
  m_BoomAnimator->GetNode().SetActive(false);
}

void Block::SetBlockType(int imageType) {
  m_MainSpr->SetSprite(m_Sprite->at(imageType));
  ImageType = imageType;
}

void Block::ChangeBlockType(eBlockState state) {
  State = state;
  m_MainSpr->GetNode().SetActive(IsTile());
  m_BoxCollider->SetEnabled(IsTile());
  if (!IsTile()) return HideBoom();
  // Undoes the zero alpha that `Fade` or `Lucency` leaves behind.
  m_MainSpr->SetColor(kWhite);
  m_BGSpr->SetColor(kWhite);
}

void Block::Lucency() {
  m_MainSpr->SetColor(kWhite.WithAlpha(0));
  m_BGSpr->SetColor(kWhite.WithAlpha(0));
  m_BoxCollider->SetEnabled(false);
}

void Block::_Update() {
  if (Node& blast = m_BoomAnimator->GetNode(); blast.ActiveSelf() && m_BoomAnimator->NormalizedTime() >= 1) {
    blast.SetActive(false);
  }
  if (const auto point = NewBoardTouch()) MyOnMouseDown(*point);
}

void Block::MyOnMouseDown(Vec2 worldPoint) {
  if (!m_BoxCollider->Contains(worldPoint) || BoardRoot::Ins()->BoomGuide->GetIsOverlapPoint()) return;
  m_AddClickCubeDeleget(this);
  // A listener may have destroyed this tile, and then its members must not be touched.
  if (!IsAlive()) return;
  // A quick second press would otherwise leave two tweens pulling at the scale; the new one still
  // ends at `m_OriScale`.
  m_PressTweener.Kill();
  m_PressTweener = Tween::Sequence(*this)
                       .Append(Tween::Scale(GetNode(), m_OriScale * kPressScale, kPressSeconds))
                       .Append(Tween::Scale(GetNode(), m_OriScale, kPressSeconds));
}

void Block::Highlight(bool on) {
  m_isSelect = on;
  m_SelectSpr->GetNode().SetActive(on);
}

void Block::Pop() {
  m_PopTweener.Kill();
  // Row 0 takes 0.45 s to spring from 0.55 to full size, row 10 takes 0.25 s.
  m_Body->SetScale(kPopScale);
  // Lower rows take longer, which sends a wave down the board.
  m_PopTweener =
      Tween::Scale(*m_Body, 1, kPopSeconds - kPopSecondsPerRow * static_cast<float>(Row)).SetEase(Ease::OutBack);
}

// Changes colours alone: `State` and the hit area stay as they are until the caller or `DoMoveDot`
// changes them.
void Block::Fade() {
  const Color gone = m_MainSpr->GetColor().WithAlpha(0);
  Tween::Tint(*m_MainSpr, gone, GameConfig::BlockRemoveTime);
  Tween::Tint(*m_BGSpr, gone, GameConfig::BlockRemoveTime);
}

void Block::BoomProp() {
  Fade();
  ShowDot();
  TrunOff();
  Explode();
}

void Block::Explode() {
  m_BoomAnimator->GetNode().SetActive(true);
  m_BoomAnimator->Play("BoomEffect");
}

void Block::ShowDot() {
  // The star may be on its way to the slider or left there by an earlier flight, so it is brought
  // home first.
  m_DotTweener.Kill();
  m_Dot->SetLocalPosition(Vec2(0));
  SetDotOrder(kStarOnPathOrder);
  m_Dot->SetActive(true);
}

void Block::SetDotOrder(int order) {
  for (Node* part : m_Dot->Children()) {
    if (auto* graphic = part->Get<Graphic>()) graphic->order = order;
  }
}

void Block::ShowNumDot(int num) {
  m_NumDot->SetActive(true);
  m_DotNum->SetText(std::to_string(num));
}

void Block::ShowError() { m_ErrDot->SetActive(true); }

void Block::HideDot() {
  m_Dot->SetActive(false);
  m_NumDot->SetActive(false);
  m_ErrDot->SetActive(false);
}

std::array<Node*, 3> Block::Remains() const { return {m_Body, m_Dot, &m_BoomAnimator->GetNode()}; }

void Block::SignDotPos() {
  // An unfinished press would swing them about the object's new place.
  m_PressTweener.Kill();
  // The killed press may have stopped anywhere between 0.8 and full scale.
  GetNode().SetScale(m_OriScale);
  std::ranges::transform(Remains(), m_SignedPos.begin(), &Node::Position);
}

// Must follow `SignDotPos` and the move: the parts were carried along with the node, and writing
// back their world positions cancels that.
void Block::RevertDotPos() {
  const auto remains = Remains();
  for (std::size_t i = 0; i < remains.size(); ++i) remains[i]->SetPosition(m_SignedPos[i]);
}

void Block::DoMoveDot() {
  m_BoxCollider->SetEnabled(false);
  HideBoom();
  DotMove();
}

void Block::DotMove() {
  // The slider is laid out on the screen and the star lives in the world, so the point is
  // converted, once, at take-off.
  const Vec2 target = BoardRoot::Ins()->MainCamera->ScreenToWorld(GameRoot::Ins()->MainView->GetSliderScreenPos());
  m_DotTweener.Kill();
  SetDotOrder(kStarFlyingOrder);
  m_DotTweener = Tween::Move(*m_Dot, target, GameConfig::BlockDotRemoveTime).SetEase(Ease::InBack).OnComplete([this] {
    GameSound::Ins()->PlayStar();
    m_Dot->SetActive(false);
  });
}

void Block::ShowBoom() { m_Boom->SetActive(true); }

void Block::HideBoom() { m_Boom->SetActive(false); }

void Block::SetBoomState(int curTime, int maxTime) {
  m_BoomTimeText->SetText(std::to_string(curTime));
  m_BoomTimeText->GetNode().SetActive(curTime <= kFuseShownFrom);
  // With 15 of 60 left the bar is 0.25 x 0.9 = 0.225 wide. The division is in floats, as whole
  // numbers would give 0.
  const float left = static_cast<float>(curTime) / static_cast<float>(maxTime);
  m_BoomSpriteRenderer->GetNode().SetSize({left * kFuseBarSize.x, kFuseBarSize.y});
}

void Block::SetBoomGuide() {
  m_MainSpr->order = kGuideFaceOrder;
  m_BGSpr->order = kGuidePlateOrder;
}

void Block::EndBoomGuide() {
  m_MainSpr->order = kFaceOrder;
  m_BGSpr->order = kPlateOrder;
}

void Block::SetPos(Vec2 position) {
  // A slide still running would drag the node away from its new place.
  m_MoveTweener.Kill();
  GetNode().SetPosition(position);
}

void Block::DoPos(Vec2 position) {
  m_MoveTweener.Kill();
  // In the board's own space, so that the tile lands on its cell even if the screen changes shape meanwhile.
  const Vec2 onBoard = GetNode().Parent()->ToWorld().Inverse()(position);
  m_MoveTweener = Tween::LocalMove(GetNode(), onBoard, GameConfig::BlockMoveTime);
}

void BlockBG::Bind(Fields& fields) {
  GameBase::Bind(fields);
  ENGINE_BIND(fields, m_Hollow);
}

TileGrid FacesOf(const BlockBoard& board) {
  TileGrid grid(board.Rows(), board.Cols(), kNoTile);
  for (const Block* block : board) {
    // Cells that hold no object or an empty place stay `kNoTile`.
    if (block && block->IsTile()) grid[block->GetCell()] = block->ImageType;
  }
  return grid;
}

}  // namespace HXGame
