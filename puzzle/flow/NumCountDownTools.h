#pragma once

#include "engine/time/Tween.h"
#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A short countdown, shown as a number inside a ring that empties.
class NumCountDownTools : public Component {
 public:
  /// Counts from the beginning, in place of a running count, and calls back at 0.
  void StartCountDown(Action callback);
  /// Stops the number; the ring empties on to its end.
  void StopTime() { m_Coroutine.Stop(); }

  void Bind(Fields& fields) override;

 private:
  Routine Count();

  /// In seconds.
  int m_Num = 10;
  Ref<Text> m_CountDownText;
  Ref<Image> m_CountDownImage;
  int m_index = 0;
  Action m_callback;
  RoutineHandle m_Coroutine;
  Tween m_Tweener;
};

}  // namespace HXGame
