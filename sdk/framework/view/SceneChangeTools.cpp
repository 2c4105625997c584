/*
 * Plays the motion chosen by `m_ViewType` each time the node is enabled. Scale motions are
 * sequences of steps, while moves are chained through completion callbacks, because `Rise` works
 * out its target from the node's position at the moment it is called.
 */
#include "sdk/framework/view/SceneChangeTools.h"

#include <initializer_list>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "sdk/framework/view/EnterMotions.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

struct ScaleStep {
  float to, seconds;
};

Tween ScaleThrough(Node& node, float start, std::initializer_list<ScaleStep> steps) {
  node.SetScale(start);
  const Tween sequence = Tween::Sequence(node);
  for (const auto [to, seconds] : steps) sequence.Append(Tween::Scale(node, to, seconds));
  return sequence;
}

void Lift(Node& node, float height) { node.SetPosition(node.Position() + Vec2(0, height)); }

/// In world units, from wherever the node is now.
Tween Rise(Node& node, float height, float seconds) { return Tween::MoveY(node, node.Position().y + height, seconds); }

// The offsets cancel out, 1.2 - 1.2 + .8 - .8, so the node lands, bounces once and ends where it
// began.
void DropIn(Node& node) {
  Lift(node, 1.2f);
  Rise(node, -1.2f, .2f).SetEase(Ease::InCubic).OnComplete([&node] {
    Rise(node, .8f, .1f).SetEase(Ease::OutCubic).OnComplete([&node] { Rise(node, -.8f, .1f).SetEase(Ease::InCubic); });
  });
}

void Bob(Node& node) {
  Random& random = Random::Inst();
  const float height = random.Range(.1f, .2f), seconds = random.Range(1.8f, 2.f);
  const float way = random.Range(0, 100) <= 50 ? -height : height;
  // The second move undoes the first: with `way` at -.15 the node rises .15 and sinks .15, so the
  // next round, with new random values, starts from the same height.
  Rise(node, -way, seconds).SetEase(Ease::Linear).OnComplete([&node, way, seconds] {
    Rise(node, way, seconds).SetEase(Ease::Linear).OnComplete([&node] { Bob(node); });
  });
}

}  // namespace

void SceneChangeTools::Bind(Fields& fields) { ENGINE_BIND(fields, m_ViewType); }

void SceneChangeTools::OnEnable() {
  Node& node = GetNode();
  switch (m_ViewType) {
    case AnimationType::MoveType:
      Lift(node, -.5f);
      Rise(node, .5f, .3f);
      break;
    // The last step returns to the starting .9, so the endless loop has no jump.
    case AnimationType::BreatheType: ScaleThrough(node, .9f, {{1, 1}, {.9f, 1}}).SetLoops(-1); break;
    case AnimationType::PupType: ScaleThrough(node, .7f, {{1, .15f}, {.95f, .15f}, {1, .1f}}); break;
    case AnimationType::RotateType: Spin(node, 3); break;
    case AnimationType::ReseptMove: DropIn(node); break;
    case AnimationType::Bubble: Bob(node); break;
    case AnimationType::PupEffectType: ScaleThrough(node, 0, {{.03f, .15f}, {.015f, .2f}, {.02f, .3f}}); break;
  }
}

}  // namespace Quobin::SDK
