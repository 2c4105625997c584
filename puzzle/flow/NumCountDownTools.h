#pragma once

#include "engine/motion/Tween.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A short countdown, shown as a number inside a ring that empties.
class NumCountDownTools : public engine::Component {
 public:
  /// Counts from the beginning, in place of a running count, and calls back at 0.
  void StartCountDown(engine::Action callback);
  /// Stops the number; the ring empties on to its end.
  void StopTime() { m_Coroutine.Stop(); }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Routine Count();

  /// In seconds.
  int m_Num = 10;
  engine::Ref<engine::Text> m_CountDownText;
  engine::Ref<engine::Image> m_CountDownImage;
  int m_index = 0;
  engine::Action m_callback;
  engine::RoutineHandle m_Coroutine;
  engine::Tween m_Tweener;
};

}  // namespace HXGame
