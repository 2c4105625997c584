/*
 * Keeps a node moving by starting the opposite move whenever one completes. The tween function is
 * a parameter, so one template serves both vectors and single coordinates.
 */
#include "sdk/framework/view/MoveLoopExtensions.h"

#include "engine/motion/Tween.h"

namespace PZW::MoveLoopExtensions {
namespace {

using namespace engine;

template <class T>
void Shuttle(Tween (*move)(Node&, T, float), Node& node, T from, T to, float duration) {
  // The ends swap on each call: with 0 and 5, the targets run 5, 0, 5.
  move(node, to, duration).OnComplete([=, &node] { Shuttle(move, node, to, from, duration); });
}

}  // namespace

void DOMoveLoop(Node& node, Vec2 from, Vec2 to, float duration) { Shuttle(Tween::Move, node, from, to, duration); }
void DOMoveXLoop(Node& node, float from, float to, float duration) { Shuttle(Tween::MoveX, node, from, to, duration); }
void DOLocalMoveLoop(Node& node, Vec2 from, Vec2 to, float duration) {
  Shuttle(Tween::LocalMove, node, from, to, duration);
}

}  // namespace PZW::MoveLoopExtensions
