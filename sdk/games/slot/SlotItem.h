#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "sdk/framework/view/BaseWidget.h"
#include "sdk/games/slot/ReelRules.h"

namespace Quobin::SDK {

/// One reel. Its image shows a strip of symbols, which the material's "_Number" scrolls.
class SlotItem : public View::BaseWidget {
 public:
  /// Starts on a random symbol.
  void Init(engine::SpritePtr tex, const ReelRules::Positions& position);
  /// Turns at full speed, from `delay` seconds on.
  void LoopScroll(float delay);
  /// From `delay` seconds on, slows down onto symbol `num`, counted from 1.
  void ScorllSlot(int num, float delay, engine::Action callBack);
  /// Halts on the next symbol.
  void KillTween();

  void LateUpdate() override;

 private:
  [[nodiscard]] float Offset() const;
  /// Takes the place of the motion under way or about to start.
  engine::Tween ScrollTo(float offset, float seconds);

  engine::MaterialPtr imgScrollMatrial;
  ReelRules::Positions iconPositions{};
  engine::Tween tween;
  engine::RoutineHandle m_loopStart;
  float m_drawnOffset = 0;
};

}  // namespace Quobin::SDK
