/*
 * Runs the pick among three boxes, from the tap to the opened award. A tap locks the boxes and
 * requests the offer through TakeOffer. On success ShowAnimation shrinks the other boxes away,
 * brings the picked one to the middle and fades it into its open picture, after which HandOver
 * follows. On failure the picked box can be pressed again.
 */
#include "sdk/games/pickone/ThreeBoxView.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Canvas.h"
#include "sdk/games/shared/RewardDisplay.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kVanishSeconds = .1f, kGlideSeconds = .3f, kFadeSeconds = .5f, kPopSeconds = .2f, kLookSeconds = 1;
constexpr float kPassedOverAlpha = .45f;

void StopRattling(Node& box) {
  // Stopped first, or the animator could work against the tween that turns the box upright.
  box.Require<Animator>().SetEnabled(false);
  Tween::Rotate(box, 0.f, kVanishSeconds);
}

}  // namespace

void ThreeBoxView::OnCreate() {
  OfferView::OnCreate();
  for (std::size_t i = 0; i < kBoxes; ++i) {
    BoxButtonScale& box = GetNode().At(fmt::format("BoxBtn/BtnBox_{}", i)).GetOrAdd<BoxButtonScale>();
    // The handler reads boxbtns[i] only when a click comes, so it can be added before the slot is
    // filled.
    box.onClick.Add(WhileAlive([this, i] { OnBoxBtn_Click(*boxbtns[i]); }));
    boxbtns[i] = &box;
    openBoxs[i] = Assets::Load<Sprite>(fmt::format("PickOneGameView/Texture/open_{}", i));
  }
  mBoxRoot = &GetNode().At("BoxRoot");
  openBox = &mBoxRoot->At<Image>("open");
  mReward = &mBoxRoot->At("reward").GetOrAdd<QBCurrencyIconConfig>();
  mWinFlower = &mBoxRoot->At("win");
  mWinFlower->SetActive(false);
}

void ThreeBoxView::ShowVideoMarks(bool shown) {
  for (const auto& box : boxbtns) box->GetNode().Child(0).SetActive(shown);
}

void ThreeBoxView::OnBoxBtn_Click(Button& btn) {
  if (!dataSource || IsOpening()) return;
  for (const auto& box : boxbtns) {
    box->interactable = false;
    if (box.Get() == &btn) continue;
    StopRattling(box->GetNode());
    Tween::Fade(box->GetNode().Require<CanvasGroup>(), kPassedOverAlpha, kPopSeconds);
  }
  // The reply may come after this call has returned, so the handlers hold a Ref.
  const Ref<Button> picked = &btn;
  TakeOffer([this, picked](const Adv& data) { ShowAnimation(*picked, data, [this] { HandOver(); }); },
            [picked] { picked->interactable = true; });
}

void ThreeBoxView::ShowAnimation(Button& btn, const Adv& adv, Action back) {
  ShowVideoMarks(false);
  for (const auto& box : boxbtns) {
    // A wobble would bring a vanished box back to its full size.
    box->StopShaking();
    box->SetEnabled(false);
    StopRattling(box->GetNode());
    Tween::Scale(box->GetNode(), box.Get() == &btn ? 1.f : 0.f, kVanishSeconds);
  }
  DrawOpenBox(btn, adv.FirstReward());

  Node& picked = btn.GetNode();
  // The glide of 0.3 s, two fades of 0.5 s each and a look of 1 s add up to the 2.3 s before
  // `back`. Joined fades run side by side, so the closed box vanishes while the open one appears.
  Tween::Sequence(*this)
      .Append(Tween::LocalMove(picked, Vec2(0), kGlideSeconds))
      .Append(Tween::Fade(*openBox, .5f, kFadeSeconds))
      .Join(Tween::Fade(picked.Require<Image>(), 0, kFadeSeconds))
      .AppendCallback([this] { Celebrate(); })
      .Append(Tween::Fade(*openBox, 1, kFadeSeconds))
      .OnComplete([this, back] { DelayRun(kLookSeconds, back); });
}

// Picks the open picture with the same index as the box. Picture and icon start transparent, for
// the later fades to bring in.
void ThreeBoxView::DrawOpenBox(const Button& btn, const Balances& award) {
  for (std::size_t i = 0; i < kBoxes; ++i) {
    if (boxbtns[i].Get() == &btn) openBox->SetSprite(openBoxs[i]);
  }
  openBox->SetAlpha(0);
  RewardDisplay::SetIcon(*mReward, award, dataSource->GetGameCode());
  FitReward(*mReward);
  mReward->GetNode().Require<Image>().SetAlpha(0);
}

void ThreeBoxView::Celebrate() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameOpenBox());
  // Shrunk to nothing before it is activated, so that it does not flash up at full size.
  mWinFlower->SetScale(0);
  mWinFlower->SetActive(true);
  Tween::Sequence(*mWinFlower)
      .Append(Tween::Scale(*mWinFlower, 1.2f, kPopSeconds))
      .Append(Tween::Scale(*mWinFlower, 1.f, kPopSeconds));
  Tween::Fade(mReward->GetNode().Require<Image>(), 1, kFadeSeconds);
}

}  // namespace Quobin::SDK
