/*
 * Shows the seconds left and lowers them in a routine. `PlayCount` stops the old routine first, so
 * two never count down the same `m_index`.
 */
#include "puzzle/flow/CountdownTools.h"

#include "engine/ui/Text.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void CountdownTools::Bind(Fields& fields) {
  GameBase::Bind(fields);
  ENGINE_BIND(fields, m_Count, m_TextType);
}

void CountdownTools::PlayCount(int index, Action callback) {
  m_Coroutine.Stop();
  m_index = index;
  m_callback = std::move(callback);
  m_Coroutine = StartRoutine(Count());
}

std::string CountdownTools::GetTimeStr(int time) { return fmt::format("{:02}:{:02}", time / 60, time % 60); }

Routine CountdownTools::Count() {
  while (m_index >= 0) {
    m_Count->SetText(m_TextType == TextType::UiText ? GetTimeStr(m_index) : std::to_string(m_index));
    co_await Seconds(1);
    // From 2 the text shows 2, 1, 0; the callback runs just before the 0 appears.
    if (!Pause && --m_index == 0) m_callback();
    // The callback may have ended this component.
    if (!IsAlive()) break;
  }
}

}  // namespace HXGame
