#pragma once

#include "engine/motion/Tween.h"
#include "sdk/games/shared/BoxGate.h"

namespace Quobin::SDK {

class FloatGameView;

class FloatGameModel : public TriggerModel<FloatGameModel> {
 public:
  /// Seconds; 0 or less stands for the default.
  float durationTime = 0;
  engine::PathType moveType = engine::PathType::Linear;
  /// World units from the UI camera.
  std::vector<engine::Vec2> movePath;
};

/// A box that flies across the screen once; a tap catches it.
class FloatGameController : public ViewController<FloatGameView> {
 public:
  FloatGameController();

  void SendBegin() const { m_gate.SendBegin(); }
  void SetMoveTime(float time) { FloatGameModel::Inst().durationTime = time; }
  void SetMoveType(engine::PathType type) { FloatGameModel::Inst().moveType = type; }
  void SetMovePath(std::vector<engine::Vec2> list) { FloatGameModel::Inst().movePath = std::move(list); }
  /// Fails with `Unknown` without a path of two points or more.
  void Show(const ViewDelegarePtr& viewImp);
  void Remove();
  /// For the window: the box that reports to `viewImp` has been tapped.
  void OpenBox(const ViewDelegarePtr& viewImp) const;

 private:
  BoxGate m_gate;
};

}  // namespace Quobin::SDK
