#pragma once

#include "engine/ui/Button.h"
#include "sdk/games/shared/OfferController.h"
#include "sdk/games/shared/RoundView.h"

namespace Quobin::SDK {

/// The window of a single offer. Its template has the buttons "NothanksBtn" and "closebtn", and the texts "hint" and
/// "retry", which takes the hint's place after a refused end request.
class OfferView : public RoundView {
 public:
  using BaseView::Show;
  /// For the controller, as it opens the window.
  void Attach(OfferController& controller) { mCtr = &controller; }
  void Show(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp);

  void OnNothanksBtn_Click();
  /// The video, unless the round needs none or one has paid. A skipped one counts as `failed`, but is not tracked.
  void ShowVideo(engine::Action success, engine::Action failed);

 protected:
  /// An override must call this one.
  void OnCreate() override;
  virtual void ShowVideoMarks(bool shown) = 0;

  /// Locks the ways out, and runs the video and the end request. Either `won` follows, or `missed` once the ways out
  /// are open again. Both are dropped with the window.
  void TakeOffer(engine::Callback<const Adv&> won, engine::Action missed);
  /// From `TakeOffer` until it has missed.
  [[nodiscard]] bool IsOpening() const { return !closeBtn->interactable; }
  /// Gives way to the settle dialog.
  void HandOver();

 private:
  void RequestAward(engine::Callback<const Adv&> won, engine::Action missed);
  void TrackFailure(std::string_view reason, std::string_view ownText) const;

  engine::Ref<OfferController> mCtr;
  engine::Ref<engine::Button> closeBtn;
  DelayedButton nothanksbtn;
  engine::Ref<engine::Node> m_hint, m_retry;
};

}  // namespace Quobin::SDK
