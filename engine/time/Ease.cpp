/*
 * Shapes a motion's progress. Evaluate settles the ends and Linear itself, then derives the other
 * curves from the In curve of their family, which EaseIn computes.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Four parabolic hops, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float low) { return (x - middle) * (x - middle) + low; };
  // Neighbouring pieces meet at 1: at x = 2 the second gives .25 + .75 and the third .0625 +
  // .9375.
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, .75f);
  if (x < 2.5f) return hop(2.25f, .9375f);
  return hop(2.625f, .984375f);
}

float EaseIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / .3f);
    default: return 1 - Bounce(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are settled here because a formula may miss them: InExpo would start at 2^-10 rather
  // than 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // After Linear the members come in threes: in, out, in-out.
  const int form = (static_cast<int>(ease) - 1) % 3;
  // OutQuad is 5, so form is (5 - 1) % 3 = 1 and family is 5 - 1 = 4, InQuad.
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(family, t);
  // The In curve turned half round: OutQuad at .25 gives 1 - .75 * .75 = .4375.
  if (form == 1) return 1 - EaseIn(family, 1 - t);
  return t < .5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
