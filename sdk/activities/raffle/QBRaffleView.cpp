/*
 * Runs the raffle page: it finds its widgets by path, hands each half of a round to its own
 * widget, and keeps the cash figure. The account listener sets the stored total without redrawing,
 * while UpdateCash adds a change and redraws, so callers pass 0 to show what is stored.
 */
#include "sdk/activities/raffle/QBRaffleView.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace Quobin::SDK {

using namespace engine;

void QBRaffleView::OnCreate() {
  mOpenTime.Start();
  Node& content = GetNode().At("Scroll View/Viewport/Content");
  mCash = content.At<Text>("MyCash/num");
  mCashIcon = content.At<Image>("MyCash/icon");
  mBackBtn = content.At<Button>("back_btn");
  mRulesBtn = content.At<Button>("rule_btn");
  mRecordBtn = content.At<Button>("record_btn");
  mBetWidget = content.At<RaffleBetWidget>("BetView");
  mSpinWidget = content.At<RaffleSpinWidget>("SpinView");
  mRecordWidget = GetNode().At<RaffleRecordWidget>("RecordWidget");
  mRuleWidget = GetNode().At<RaffleRuleWidget>("RuleWidget");
  // Kept before PlaceDraws can move the list, so that a later round with a spin can put it back.
  m_drawsPlacement = mBetWidget->GetNode().GetPlacement();
  m_drawsAlone = &content.At("DrawsWithoutSpin");

  mBackBtn->onClick.Add(WhileAlive(&QBRaffleView::OnBackBtn_Click));
  mRulesBtn->onClick.Add(WhileAlive(&QBRaffleView::OnRulesBtn_Click));
  mRecordBtn->onClick.Add(WhileAlive(&QBRaffleView::OnRecordBtn_Click));
  QBSDK::Quobin::SetAccountChangeBack(
      WhileAlive([this](double /*coins*/, double cash) { totalCash = Money::OrZero(cash); }));
  // Adds to a total that is still at its default, so this works just once; a second call would
  // count the balance twice.
  UpdateCash(LoginUserInfo::Cash());
  mCashIcon->SetSprite(QBCurrencyConfig::Instance().money.sprite);
  mCashIcon->SetNativeSize();
}

void QBRaffleView::OnClosed() {
  const auto seconds = static_cast<std::int64_t>(mOpenTime.Seconds());
  AppsFlyerEventTracker::Track(eventGameTrack::LRDraffle_time, {"time", seconds});
}

void QBRaffleView::Show(const Adv& raffle, const Adv& spin, const DataSourcePtr& dataSource,
                        const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  mBetWidget->Show(raffle, dataSource, viewImp);
  mSpinWidget->Show(spin, dataSource, viewImp);
  // Comes last, since the spin widget's Show decides whether that widget is active.
  PlaceDraws();
}

void QBRaffleView::PlaceDraws() {
  const bool spin = mSpinWidget->GetNode().ActiveSelf();
  mBetWidget->GetNode().SetPlacement(spin ? m_drawsPlacement : m_drawsAlone->GetPlacement());
}

void QBRaffleView::UpdateCash(double cash) {
  // With a total of 5.00, a change of -0.25 shows "$ 4.75".
  totalCash += Money::OrZero(cash);
  mCash->SetText(fmt::format("$ {0:.2f}", totalCash.Amount()));
}

void QBRaffleView::OnBackBtn_Click() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  Close();
  // The host is told here, because the controller's Close reports nothing.
  mViewImp->OnDestroy(DismissReason::UserClose);
  QBBannerWrapper::RemoveBanner();
}

void QBRaffleView::OnRulesBtn_Click() {
  mRuleWidget->Show(Application::Inst().productName, SDKConfigSetting::Instance().customerMail);
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_rulesentrance_click);
}

void QBRaffleView::OnRecordBtn_Click() {
  // The pop-up opens only when the records arrive; the click is tracked at once, whatever the
  // reply.
  QBRaffleController::SendGetRecord(
      WhileAlive([this](const std::vector<RecordData>& records) { mRecordWidget->Show(records); }));
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_Recordentrance_click);
}

}  // namespace Quobin::SDK
