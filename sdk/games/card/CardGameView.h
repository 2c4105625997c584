#pragma once

#include "engine/motion/Animator.h"
#include "sdk/games/shared/OfferView.h"

namespace Quobin::SDK {

class CardGameView : public OfferView {
 public:
  /// Does nothing while an opening is under way.
  void OnOpenBtn_Click();

 private:
  void OnCreate() override;
  void ShowVideoMarks(bool shown) override;

  engine::Ref<engine::Node> mBoxBtn, mOpenBtn;
  engine::Ref<engine::Animator> m_motion;
};

}  // namespace Quobin::SDK
