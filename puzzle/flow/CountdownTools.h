#pragma once

#include <string>

#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/GameBase.h"

namespace HXGame {

/// `UiText` shows mm:ss, `GameText` the plain number.
ENGINE_ENUM(TextType, UiText, GameText)

/// Counts seconds down in the text `m_Count`.
class CountdownTools : public ZTBASE::GameBase {
 public:
  /// Counts from `index`, in place of a running count, and calls back once, on reaching 0. Leaves `Pause` as it is.
  void PlayCount(int index, engine::Action callback);
  /// Drops the callback; the count runs on.
  void Close() { m_callback = nullptr; }
  [[nodiscard]] int SecondsLeft() const { return m_index < 0 ? 0 : m_index; }

  [[nodiscard]] static std::string GetTimeStr(int time);

  void Bind(engine::Fields& fields) override;

  /// While set, the count does not go down.
  bool Pause = false;

 private:
  engine::Routine Count();

  int m_index = 0;
  engine::Ref<engine::Text> m_Count;
  engine::Action m_callback;
  engine::RoutineHandle m_Coroutine;
  TextType m_TextType = TextType::UiText;
};

}  // namespace HXGame
