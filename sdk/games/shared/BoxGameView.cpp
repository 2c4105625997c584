/*
 * Takes one box from the offer to the payout. `ShowBox` and `ShowSigin` store the round, and a tap
 * leads through `OnUnlockBoxBtnClick` and `AfterVideo` to `RequestAward`, whose reply ends in
 * `OpenBox` or `OnRefused`. A won box plays its opening and `HandOver` then passes the award to
 * the settle step and closes the window. `IsOpening` is the lock on all this: a tap sets it, and
 * only a missed video or a refusal clears it, so after a win no further tap counts. A new round
 * may arrive at nearly any moment, which is why the later steps compare or carry the data source
 * they began with.
 */
#include "sdk/games/shared/BoxGameView.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kClosedBox = "BoxGame/Texture/box";
constexpr std::string_view kLockedBox = "BoxGame/Texture/box_unlock";
constexpr std::string_view kOpenBox = "BoxGame/Texture/box_open";
constexpr float kLightTurnSeconds = 3;
constexpr float kShakeStrength = 10, kJoltsPerSecond = 50;

BoxGameController& Controller() { return *Global::GetController<BoxGameController>(); }

// Steps of the golden angle throw each jolt well away from the one before.
Vec2 Jolt(float count) {
  // The floor holds each offset until the count reaches the next whole number. A count of 0.9
  // gives angle 0 and the offset (10, 0); 1.3 gives 2.4 radians and (-7, 7).
  const float angle = std::floor(count) * 2.4f;
  return {std::round(kShakeStrength * std::cos(angle)), std::round(kShakeStrength * std::sin(angle))};
}

}  // namespace

void BoxGameView::OnCreate() {
  Node& view = GetNode();
  aniRoot = &view.At("Root/aniRoot");
  aniRoot->GetOrAdd<QBViewEnterScale>();
  boxRoot = &aniRoot->At("boxroot");
  box = &boxRoot->At("box");
  boxAnimator = &box->Require<Animator>();
  cashIcon = &boxRoot->At("icon");
  freeOpenBtn = &view.At("Root/btn_free");
  unlockBtn = &view.At("Root/btn_unlock");
  btnAnimation = &unlockBtn->Require<Animator>();
  noThanksBtn = {*this, view.At("Root/btn_close")};
  adTips = &view.At("Root/tips");
  m_retryTips = &view.At("Root/retry");
  effect = &view.At("Confetti");
  mTitle = &view.At("title");
  mTitleTex = &mTitle->At<Text>("label");
  // Only `ShowBox` with a title that is not empty turns this on, so the sign-in's box stays
  // without one.
  mTitle->SetActive(false);

  // The box is a button too and does the same as the two below it. After a refusal it is the one
  // that is left for a retry.
  box->Require<Button>().onClick.Add(WhileAlive(&BoxGameView::OnBoxClick));
  for (const Ref<Node>& button : {freeOpenBtn, unlockBtn}) {
    button->Require<Button>().onClick.Add(WhileAlive(&BoxGameView::OnUnlockBoxBtnClick));
  }
  view.At<Button>("Root/btn_close").onClick.Add(WhileAlive(&BoxGameView::OnNothanksBtnClick));
  Spin(aniRoot->At("light"), kLightTurnSeconds);
}

void BoxGameView::ShowBox(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp,
                          const std::string& title) {
  // The round is replaced even while a box is opening, but the picture is then left alone so that
  // the running animation isn't disturbed. `HandOver` sorts out the two rounds at the end.
  SetRound(adv, source, viewImp);
  if (IsOpening) return;
  mTitle->SetActive(!title.empty());
  mTitleTex->SetText(title);
  Offer(AdNeed() == 1);
}

void BoxGameView::ShowSigin(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp) {
  SetRound(adv, source, viewImp);
  if (!IsOpening) Offer(false);
  // Acts as the player's tap. If a box is already opening, the guard there ignores it.
  OnUnlockBoxBtnClick();
}

void BoxGameView::SetBtnCloseState(bool visiable) {
  // Only the opacity changes. Whether the node is active stays with `noThanksBtn`, so a running
  // wait is neither cut short nor restarted.
  GetNode().At<CanvasGroup>("Root/btn_close").alpha = visiable ? 1 : 0;
}

// Sets up one of two looks: a locked box with an unlock button and a late way out, or a closed,
// bouncing box with a free button and no way out. Just one of the two animators runs in each. The
// retry hint of an earlier refusal is cleared in both.
void BoxGameView::Offer(bool adneed) {
  freeOpenBtn->SetActive(!adneed);
  for (const Ref<Node>& node : {unlockBtn, cashIcon, adTips}) node->SetActive(adneed);
  m_retryTips->SetActive(false);
  btnAnimation->SetEnabled(adneed);
  boxAnimator->SetEnabled(!adneed);
  SetBoxSprite(adneed ? kLockedBox : kClosedBox);
  if (adneed) {
    noThanksBtn.ShowLater();
  } else {
    noThanksBtn.Hide();
    boxAnimator->Play("Bounce");
  }
}

void BoxGameView::SetBoxSprite(std::string_view path) {
  Image& image = box->Require<Image>();
  image.SetSprite(Assets::Load<Sprite>(path));
  // The three pictures need not share a size; without this the new one would be stretched into the
  // old one's frame.
  image.SetNativeSize();
}

Tween BoxGameView::Shake() {
  // An older shake would write the same position as the new one, and the animator could move the
  // box as well, so both are stopped first.
  StopShaking();
  const auto jolt = [this](float count) { box->SetAnchoredPosition(Jolt(count)); };
  // The count runs from 0 to 50 in one second. Linear easing spaces the jolts evenly, one every
  // 0.02 seconds; another ease would bunch them up.
  return Tween::Value(*box, 0, kJoltsPerSecond, 1, jolt).SetEase(Ease::Linear);
}

void BoxGameView::StopShaking() {
  Tween::KillAll(*box);
  // The bounce may be stopped halfway, so position and scale are put back by hand once the
  // animator can no longer change them.
  boxAnimator->SetEnabled(false);
  box->SetAnchoredPosition(Vec2(0));
  box->SetScale(1);
}

void BoxGameView::OnUnlockBoxBtnClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  if (IsOpening || !dataSource) return;
  // Set before the video is asked for, so that a second tap can't start a second one.
  IsOpening = true;
  for (const Ref<Node>& node : {unlockBtn, freeOpenBtn, adTips, mTitle, m_retryTips}) node->SetActive(false);
  noThanksBtn.Hide();
  // Loops without end because nobody knows how long the video and the request will take. `OpenBox`
  // replaces it with a single second.
  Shake().SetLoops(-1);

  const auto failed = [this](const std::string& error) {
    dataSource->Track(dataSource->ui_complete, {"ad_need", 1, "result", 0, "reason", error});
    OnVideoMissed();
  };
  AfterVideo({.paid = [this] { RequestAward(); }, .failed = failed, .skipped = [this] { OnVideoMissed(); }});
  dataSource->Track(dataSource->ui_adclick, {"ad_need", AdNeed()});
}

// Frees the lock for another try. The way out appears at once here, since the player has already
// seen the offer.
void BoxGameView::OnVideoMissed() {
  IsOpening = false;
  unlockBtn->SetActive(true);
  noThanksBtn.Show();
}

void BoxGameView::RequestAward() {
  dataSource->Track(dataSource->request);
  Controller().SendEndGame(WhenWon([this](const Adv& data) { OpenBox(data); }), WhileAlive(&BoxGameView::OnRefused));
}

void BoxGameView::OnRefused(const std::string& reason) {
  StopShaking();
  IsOpening = false;
  // The unlock and free buttons stay hidden; the hint points to a tap on the box, which goes
  // through the video step again.
  m_retryTips->SetActive(true);
  // Without a network, even a free box needs a way out.
  noThanksBtn.Show();
  PhoneInfoWrapper::ShowCenterToast(RoundRules::kNetworkToast, RoundRules::kToastSeconds);
  dataSource->Track(dataSource->ui_complete, {"ad_need", AdNeed(), "result", 0, "reason", reason});
  dataSource->Track(dataSource->request_failed);
  // An empty award tells the host that this attempt has paid nothing.
  mViewImp->OnSettleCompleted({});
}

void BoxGameView::OpenBox(const Adv& data) {
  dataSource->Track(dataSource->ui_complete, {"ad_need", AdNeed(), "result", 1});
  dataSource->Track(dataSource->request_suc);

  const auto burst = [this] {
    StopShaking();
    QBAudio::Ins().Play2DSound(QBAudioRes::GameOpenBox());
    SetBoxSprite(kOpenBox);
    cashIcon->SetActive(false);
    effect->SetActive(true);
  };
  // Replaces the endless shake, which as a step of the sequence would never let the next one
  // begin.
  const Tween shake = Shake();
  // The sequence belongs to the window and not to the box, because `burst` kills the box's tweens.
  // It lasts 1 second of shaking plus .3, .2, .2 and .5, so 2.2 seconds in all. The source and
  // `adNeed` are captured now, as another round may replace them in that time.
  Tween::Sequence(*this)
      .Append(shake)
      .AppendCallback(burst)
      .Append(Tween::Scale(*boxRoot, 1.3f, .3f))
      .Append(Tween::Scale(*boxRoot, 1.f, .2f))
      .Append(Tween::Scale(*boxRoot, 1.2f, .2f))
      .Append(Tween::Scale(*aniRoot, 0.f, .5f))
      .OnComplete([this, data, source = dataSource, adNeed = AdNeed()] { HandOver(data, source, adNeed); });
}

void BoxGameView::HandOver(const Adv& data, const DataSourcePtr& source, int adNeed) {
  if (source->GetGameCode() == EnumName(eGameCode::checkin)) RoundHooks::Inst().signInBoxOpened(source, data);
  // Tied to the controller, because this window closes a few lines further on and the claim comes
  // later.
  Settle(Controller().WhileAlive(&BoxGameController::ActivityComplete));
  source->Track(source->settleui_uidisplay, {"ad_need", adNeed});
  source->Track(source->multiple_settle_uidisplay, {"ad_need", adNeed});
  // A round that was put into this window during the opening ends with it.
  if (source != dataSource) mViewImp->OnDestroy(DismissReason::Unknown);
  Close();
}

void BoxGameView::OnNothanksBtnClick() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  // Kept for the comparison at the end: the same source means that the host has put nothing new
  // into the window.
  const DataSourcePtr refused = dataSource;
  if (!refused) return Close();
  refused->Track(refused->ui_nothanksclick, {"ad_need", AdNeed()});
  Controller().NoThanks();
  mViewImp->OnDestroy(DismissReason::UserClose);
  // The host may have answered by putting another round into this window.
  if (dataSource == refused) Close();
}

}  // namespace Quobin::SDK
