#pragma once

#include "engine/motion/Tween.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The button of the template "Common/Prefab/SpinButton". Left alone, it breathes, and then a finger points at it.
class SpinButton : public engine::Component {
 public:
  /// One that is `spent` is grey and takes no taps.
  void SetState(bool withVideo, bool spent);
  void showBreath(bool show);

 private:
  void OnCreate() override;
  void PointAtIt();

  engine::Ref<engine::Text> btnSpinTip;
  engine::Ref<engine::Node> btnSpinVideo, mBtnFinger;
  engine::RoutineHandle m_fingerWait;
  engine::Tween fingerTween;
};

}  // namespace Quobin::SDK
