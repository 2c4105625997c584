#pragma once

#include "engine/time/Tween.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The wheel's pointer. Its first child holds its sparks.
class GameWheelArraw : public Component {
 public:
  /// The edge of a slice has struck it.
  void Tick();
  void Rest();

 private:
  Tween m_swing;
};

}  // namespace Quobin::SDK
