#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

ENGINE_ENUM(AnimationType, MoveType, BreatheType, PupType, RotateType, ReseptMove, Bubble, PupEffectType)

/// Plays one of the stock animations each time it is enabled. The endless ones last as long as the node.
class SceneChangeTools : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void OnEnable() override;

  AnimationType m_ViewType = AnimationType::MoveType;
};

}  // namespace Quobin::SDK
