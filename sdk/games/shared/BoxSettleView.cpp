/*
 * Shows a won award, offers to multiply it and ends the round on the claim. `Show` creates the
 * `Settlement`, tells the host, books the award and only then draws it; `UpdateView` draws it
 * again after a doubling. A claim empties `m_round`, which marks the round as over for this window
 * and for the controller. Host and feature callbacks may close the window or start another round
 * from inside these methods, so each works on its own copy of the round and checks the member
 * afterwards.
 */
#include "sdk/games/shared/BoxSettleView.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/shared/RewardDisplay.h"
#include "sdk/games/shared/RoundHooks.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kPropIconSize = 140;

}  // namespace

void BoxSettleView::Bind(Fields& fields) { ENGINE_BIND(fields, showAds); }

void BoxSettleView::OnCreate() {
  InitUI();
  InitEvent();
}

void BoxSettleView::InitUI() {
  GetNode().At("Root").GetOrAdd<QBViewEnterScale>();
  Node& opened = GetNode().At("Root/opened");
  mIcon = &opened.At("Icon").GetOrAdd<QBCurrencyIconConfig>();
  mBalance = &opened.At<Text>("Icon/get");
  tip = &opened.At("tip");
  currencyIcon = &tip->At("icon").GetOrAdd<QBCurrencyIconConfig>();
  mLeaveBalance = &tip->At<Text>("leave");
  m_propName = &opened.At<Text>("prop");
  btnDouble = &opened.At("btn_double");
  btnClaim = &opened.At("btn_claim");
  btnClaim2 = {*this, opened.At("btn_close2")};
  m_cheer = &opened.Require<Animator>();
  m_confetti = &GetNode().At("Confetti");
}

void BoxSettleView::InitEvent() {
  btnDouble->Require<Button>().onClick.Add(WhileAlive(&BoxSettleView::OnDoubleBtn_Click));
  // Both buttons claim in the same way. The second is the link that comes late when a doubling is
  // on offer.
  for (const char* path : {"Root/opened/btn_claim", "Root/opened/btn_close2"}) {
    GetNode().At<Button>(path).onClick.Add(WhileAlive(&BoxSettleView::OnClaimBtn_Click));
  }
}

void BoxSettleView::Show(const Adv& adv, const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp) {
  // The local copy keeps the round alive and lets the check below notice that the host has
  // replaced it.
  const auto round = m_round = std::make_shared<Settlement>(adv, dataSource, viewImp);
  viewImp->OnSettleCompleted(round->mAdv.rewards);
  // The award is credited and booked even if the host has just closed the dialog; only the drawing
  // is skipped.
  round->CreditProp();
  round->BookBalances();
  if (!IsAlive() || round != m_round) return;  // The host has answered by closing the dialog, or with another round.

  QBAudio::Ins().Play2DSound(QBAudioRes::GameSettle());
  QBAudio::Ins().PlaySound(QBAudioRes::GameSettleFireWorks());
  ResetUI();
  // `doubled` is what comes on top of the award, so a value of 2 is offered as 3 times. At 0 or
  // less, the plain claim button from `ResetUI` stays.
  if (const float extra = round->mAdv.doubled; extra > 0) {
    btnClaim->SetActive(false);
    btnClaim2.ShowLater();
    btnDouble->SetActive(true);
    btnDouble->Child(0).Require<Text>().SetText(fmt::format("Claim X{0}", extra + 1));
  }
  DrawAward();
  Celebrate();
}

void BoxSettleView::AddBtnBack(Action success, Action doubled) {
  sucessBack.Add(std::move(success));
  doubleBack.Add(std::move(doubled));
}

void BoxSettleView::UpdateView() {
  // Takes the double button and the late link away and leaves the plain claim button, as the offer
  // has been used.
  ResetUI();
  DrawAward();
  Celebrate();
}

void BoxSettleView::ResetUI() {
  btnClaim2.Hide();
  btnDouble->SetActive(false);
  btnClaim->SetActive(true);
}

void BoxSettleView::DrawAward() {
  const Adv& adv = m_round->mAdv;
  const Balances* balance = m_round->AwardedBalance();
  const bool isProp = balance && balance->Type() == eCurrencyType::Prop;

  mBalance->SetText(RewardDisplay::Amount(adv.FirstReward()));
  // The line with the remaining balance makes sense for a currency only, so it is hidden for a
  // prop and when there is no balance.
  tip->SetActive(balance && !isProp);
  if (balance) mLeaveBalance->SetText(RewardDisplay::Amount(adv.balances.back()));
  m_propName->SetText(isProp && m_round->prop ? m_round->prop->description : "");

  // Three cases: a credited prop shows its own icon at a fixed size, a currency shows the icon of
  // its balance, and anything else falls back on the first reward.
  if (isProp && m_round->prop) {
    mIcon->SetIcon(m_round->prop->icon);
    mIcon->FitSize(kPropIconSize);
    currencyIcon->SetIcon(m_round->prop->icon);
  } else if (balance && !isProp) {
    mIcon->SetIcon(balance->zichanleixing);
    currencyIcon->SetIcon(balance->zichanleixing);
  } else {
    // No prop has been credited, so none is promised.
    const Balances award = adv.FirstReward();
    RewardDisplay::SetIcon(*mIcon, award.Type() == eCurrencyType::Prop ? Balances() : award, {});
  }
}

void BoxSettleView::Celebrate() {
  m_cheer->Play("Cheer");
  // After a doubling the confetti is still on from the win; switching it off first makes it start
  // again.
  m_confetti->SetActive(false);
  m_confetti->SetActive(true);
}

void BoxSettleView::OnDoubleBtn_Click() {
  const auto round = m_round;
  // Presses during the video or the request, and after a finished doubling, end here.
  if (!round || round->doubling != Settlement::Doubling::Offered) return;
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  Global::GetController<BoxSettleController>()->SettleDouble(round, !showAds);
  doubleBack();
  // `doubleBack` may have led to a claim that emptied `m_round`, so the event uses the local copy.
  round->dataSource->Track(round->dataSource->ui_double_click);
}

void BoxSettleView::OnClaimBtn_Click() {
  // Emptied before anything else runs. A second press then finds no round and just closes, and a
  // doubling that is still under way no longer redraws this window.
  const auto round = std::exchange(m_round, {});
  if (!round) return Close();
  // Moved out before the host is called: callbacks that a new round adds meanwhile stay in the
  // member for its own claim, and are not run now.
  const Signal<> claimed = std::exchange(sucessBack, {});
  doubleBack.Clear();

  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  RoundHooks::Inst().checkComment(round->mAdv, round->dataSource);
  if (round->mAdv.ads.reality.interstitial == 1) {
    // Captures the delegate itself, as the interstitial may finish long after this method has let
    // go of the round.
    AdAdapter::ShowInterstitial(round->dataSource, [viewImp = round->mViewImp] { viewImp->OnInsFinish(); });
  }
  round->mViewImp->OnDestroy(DismissReason::SettleComplete);
  claimed();
  // Either of those two may have put the next round into this window.
  if (!m_round && IsAlive()) Close();
  // A round whose doubling is done sends no close event.
  if (round->doubling != Settlement::Doubling::Done) round->dataSource->Track(round->dataSource->settleui_close);
}

}  // namespace Quobin::SDK
