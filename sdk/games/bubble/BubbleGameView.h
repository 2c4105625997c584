#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class BubbleGameView : public BaseView {
 public:
  using BaseView::Show;
  /// The first bubble of an install comes with a guide.
  void Show(engine::Vec2 position, const ViewDelegarePtr& viewImp);
  void SetPosition(engine::Vec2 position);

 private:
  void OnCreate() override;
  void ShowGuide();
  void OnUnlockBoxBtnClick();

  engine::Ref<engine::Node> bobblePanel, btnBubble, bobbleGuidePanel, btnGuide, finger;
  ViewDelegarePtr mViewImp;
};

}  // namespace Quobin::SDK
