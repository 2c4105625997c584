#pragma once

#include "engine/motion/Tween.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The wheel's pointer. Its first child holds its sparks.
class GameWheelArraw : public engine::Component {
 public:
  /// The edge of a slice has struck it.
  void Tick();
  void Rest();

 private:
  engine::Tween m_swing;
};

}  // namespace Quobin::SDK
