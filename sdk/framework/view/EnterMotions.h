#pragma once

// Motions that play each time their node is enabled, and `Rotate`, which turns while it is.

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::View {

class EnterMove : public engine::Component {
  void OnEnable() override;
};

/// A turn in five seconds, for ever.
class EnterRotate : public engine::Component {
  void OnEnable() override;
};

class EnterScale : public engine::Component {
  void OnEnable() override;
};

/// Turns a node anticlockwise from 0, for ever.
void Spin(engine::Node& node, float secondsPerTurn);

}  // namespace Quobin::SDK::View

/// Pops a panel in.
class QBViewEnterScale : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void OnEnable() override;

  float m_Time = .5f, m_InitScale = .85f, m_EndScale = 1;
};

/// Turns its node about the upright axis, like a coin on its edge.
class Rotate : public engine::Component {
  void OnStart() override;
  void Update() override;

  engine::Vec3 angle{0};
};
