#pragma once

#include "engine/core/Random.h"

namespace ZTBASE {

struct GameUtlis {
  /// From 0 up to but not including `endAmount`; 0 when that is 0.
  [[nodiscard]] static int RandomAmount(int endAmount) { return engine::Random::Inst().Range(0, endAmount); }
};

}  // namespace ZTBASE
