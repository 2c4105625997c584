#pragma once

#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

/// What the gift came to: a withdrawal, which may be abandoned, or an award to claim.
class MDGWithdrawTipsView : public BaseView {
 public:
  void SetIsWithdraw(bool value);
  void SetAmout(float amount);
  /// Lets the player leave a claim that cannot be made now.
  void OfferClose();

  engine::Action onWithdraw, onAbandon, onClaim;

 private:
  void OnCreate() override;
  void OnClick(std::string_view button, const engine::SoundPtr& sound, engine::Action action);
};

class MDGWithdrawTipsController : public ViewController<MDGWithdrawTipsView> {
 public:
  MDGWithdrawTipsController();

  void Show(bool isWithdraw);
  void SetAmout(float amount);
  /// Takes the place of an earlier action, so that a tap claims once however often the window was opened.
  void AddDefultCoreClaimEvent(engine::Action claim) { m_DefultCoreClaimEvent = std::move(claim); }
  void DefultCoreClaim() { m_DefultCoreClaimEvent(); }
  void GotoWithdraw();
  void AbandonConfirm();

 private:
  engine::Action m_DefultCoreClaimEvent;
};

}  // namespace Quobin::SDK
