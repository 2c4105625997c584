#pragma once

#include "engine/time/Tween.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The button of the template "Common/Prefab/SpinButton". Left alone, it breathes, and then a finger points at it.
class SpinButton : public Component {
 public:
  /// One that is `spent` is grey and takes no taps.
  void SetState(bool withVideo, bool spent);
  void showBreath(bool show);

 private:
  void OnCreate() override;
  void PointAtIt();

  Ref<Text> btnSpinTip;
  Ref<Node> btnSpinVideo, mBtnFinger;
  RoutineHandle m_fingerWait;
  Tween fingerTween;
};

}  // namespace Quobin::SDK
