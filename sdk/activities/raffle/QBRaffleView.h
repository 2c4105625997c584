#pragma once

#include "sdk/activities/raffle/RaffleBetWidget.h"
#include "sdk/activities/raffle/RaffleRecordWidget.h"
#include "sdk/activities/raffle/RaffleRuleWidget.h"
#include "sdk/activities/raffle/RaffleSpinWidget.h"
#include "sdk/framework/util/Money.h"
#include "sdk/framework/util/Stopwatch.h"

namespace Quobin::SDK {

/// The raffle's page: the paid spin above the draws, with the records and the rules as pop-ups.
class QBRaffleView : public BaseView {
 public:
  using BaseView::Show;
  void Show(const Adv& raffle, const Adv& spin, const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);
  /// Nothing else redraws the figure, so that a prize does not show in it before the light has stopped.
  void UpdateCash(double cash);

 private:
  void OnCreate() override;
  void OnClosed() override;
  void OnBackBtn_Click();
  void OnRulesBtn_Click();
  void OnRecordBtn_Click();
  /// A round without a spin hides it; the draws then rise into its place.
  void PlaceDraws();

  engine::Ref<engine::Text> mCash;
  engine::Ref<engine::Image> mCashIcon;
  engine::Ref<engine::Button> mBackBtn, mRulesBtn, mRecordBtn;
  engine::Ref<RaffleBetWidget> mBetWidget;
  engine::Ref<RaffleSpinWidget> mSpinWidget;
  engine::Ref<RaffleRecordWidget> mRecordWidget;
  engine::Ref<RaffleRuleWidget> mRuleWidget;
  engine::Placement m_drawsPlacement;
  /// Where the draws stand when there is no spin.
  engine::Ref<engine::Node> m_drawsAlone;

  ViewDelegarePtr mViewImp;
  Money totalCash;
  Stopwatch mOpenTime;
};

}  // namespace Quobin::SDK
