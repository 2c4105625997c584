/*
 * Declares the window of the settle dialog, which holds one `Settlement` at a time and shares it
 * with the controller that doubles it. Callers add their callbacks through `AddBtnBack` before
 * they call `Show`.
 */
#pragma once

#include "sdk/framework/config/QBCurrencyIconConfig.h"
#include "sdk/games/shared/DelayedButton.h"
#include "sdk/games/shared/Settlement.h"

namespace Quobin::SDK {

/// The settle dialog's window; features open it through `BoxSettleController`.
class BoxSettleView : public BaseView {
 public:
  using BaseView::Show;
  void Show(const Adv& adv, const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);
  void AddBtnBack(engine::Action success, engine::Action doubled);
  // Compares addresses, so two rounds with equal awards still count as different ones.
  [[nodiscard]] bool Shows(const Settlement& round) const { return m_round.get() == &round; }
  /// Redraws after a doubling.
  void UpdateView();
  void OfferClaimLink() { btnClaim2.Show(); }

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void InitUI();
  void InitEvent();
  void ResetUI();
  void DrawAward();
  void Celebrate();
  void OnDoubleBtn_Click();
  void OnClaimBtn_Click();

  engine::Ref<QBCurrencyIconConfig> mIcon, currencyIcon;
  engine::Ref<engine::Text> mBalance, mLeaveBalance, m_propName;
  engine::Ref<engine::Node> tip, btnDouble, btnClaim;
  DelayedButton btnClaim2;
  engine::Ref<engine::Animator> m_cheer;
  engine::Ref<engine::Node> m_confetti;
  /// Set by a template whose doubling needs no video.
  bool showAds = false;

  // Empty before the first `Show` and again after a claim. `UpdateView` reads it unchecked and
  // needs a round in it.
  std::shared_ptr<Settlement> m_round;
  // Run on the claim and on an accepted press of the double button. Both gather callbacks until a
  // claim empties them.
  engine::Signal<> sucessBack, doubleBack;
};

}  // namespace Quobin::SDK
