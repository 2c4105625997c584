#pragma once

#include "engine/core/Enum.h"

namespace engine {

// clang-format off
ENGINE_ENUM(Ease, Linear,
            InSine, OutSine, InOutSine,
            InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart,
            InQuint, OutQuint, InOutQuint,
            InExpo, OutExpo, InOutExpo,
            InCirc, OutCirc, InOutCirc,
            InBack, OutBack, InOutBack,
            InElastic, OutElastic, InOutElastic,
            InBounce, OutBounce, InOutBounce)
// clang-format on

/// Maps the elapsed fraction of a motion to its progress; 0 gives 0 and 1 gives 1.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace engine
