/*
 * Declares the window that shows a box, rattles it and opens it. The two show methods are the ways
 * in; the private methods are steps that follow from a tap, a video result or a server reply.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "sdk/games/shared/RoundView.h"

namespace Quobin::SDK {

/// The box pop-up's window; features open it through `BoxGameController`.
class BoxGameView : public RoundView {
 public:
  // Safe to call on an open window: during an opening only the round's data changes.
  void ShowBox(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp, const std::string& title);
  void ShowSigin(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp);
  void SetBtnCloseState(bool visiable);

 private:
  void OnCreate() override;
  void Offer(bool adneed);
  void SetBoxSprite(std::string_view path);
  /// One second of rattling, in place of whatever the box was doing.
  engine::Tween Shake();
  void StopShaking();

  void OnBoxClick() { OnUnlockBoxBtnClick(); }
  void OnUnlockBoxBtnClick();
  void OnVideoMissed();
  void RequestAward();
  void OnRefused(const std::string& reason);
  void OpenBox(const Adv& data);
  // Takes its round as arguments, since the members may belong to a newer one by then.
  void HandOver(const Adv& data, const DataSourcePtr& source, int adNeed);
  void OnNothanksBtnClick();

  // Looked up once in `OnCreate`, which must run before any other method here.
  engine::Ref<engine::Node> aniRoot, boxRoot, box, cashIcon, freeOpenBtn, unlockBtn, adTips, effect, mTitle,
      m_retryTips;
  engine::Ref<engine::Animator> boxAnimator, btnAnimation;
  engine::Ref<engine::Text> mTitleTex;
  DelayedButton noThanksBtn;
  // True from the tap until the video is missed or the award refused; after a win it stays true.
  bool IsOpening = false;
};

}  // namespace Quobin::SDK
