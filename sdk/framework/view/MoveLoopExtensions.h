#pragma once

#include "engine/Engine.h"

/// These move a node from where it is to `to`, and then back and forth between `from` and `to` for ever.
namespace PZW::MoveLoopExtensions {

void DOMoveLoop(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float duration);
void DOMoveXLoop(engine::Node& node, float from, float to, float duration);
void DOLocalMoveLoop(engine::Node& node, engine::Vec2 from, engine::Vec2 to, float duration);

}  // namespace PZW::MoveLoopExtensions
