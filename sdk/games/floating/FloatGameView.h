#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

class FloatGameView : public BaseView {
 public:
  /// Flies the model's path in `time` seconds; at its end the window closes and reports `OnDestroy(Unknown)`.
  void ShowBox(float time, engine::PathType type, const ViewDelegarePtr& viewImp);

 private:
  void OnCreate() override;
  /// Held, it stays where it is, its wings still, until it is let go.
  void OnHeld(bool held) override;
  /// Cash drifts in a bubble; anything else is a box with wings.
  void Dress(float flapSeconds);
  void OnFlightOver();
  void OnOpenBoxBtnClick();

  engine::Ref<engine::Node> floatBox, leftWing, rightWing, bubble;
  engine::Ref<engine::Image> mReward;
  ViewDelegarePtr mViewImp;
  /// The flight, then the wings' beats.
  std::vector<engine::Tween> m_motions;
};

}  // namespace Quobin::SDK
