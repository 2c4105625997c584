/*
 * Shows a number that drops once a second beside a ring that empties over the same time, then
 * calls back.
 */
#include "puzzle/flow/NumCountDownTools.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace HXGame {

using namespace engine;

void NumCountDownTools::Bind(Fields& fields) { ENGINE_BIND(fields, m_Num, m_CountDownText, m_CountDownImage); }

void NumCountDownTools::StartCountDown(Action callback) {
  // A count still running would lower the same m_index, and the old tween would pull at the same
  // ring.
  m_Coroutine.Stop();
  m_Tweener.Kill();
  m_callback = std::move(callback);
  m_index = m_Num;
  m_CountDownText->SetText(std::to_string(m_index));
  m_CountDownImage->SetFill(1);
  m_Tweener = Tween::Fill(*m_CountDownImage, 0, static_cast<float>(m_Num));
  m_Coroutine = StartRoutine(Count());
}

Routine NumCountDownTools::Count() {
  while (m_index > 0) {
    co_await Seconds(1);
    m_CountDownText->SetText(std::to_string(--m_index));
  }
  m_callback();
}

}  // namespace HXGame
