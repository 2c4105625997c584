#pragma once

#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK {

/// A reward window's refusing button, which holds back until the player has had a look at the offer.
class DelayedButton {
 public:
  static constexpr float kDelaySeconds = 3;

  DelayedButton() = default;
  DelayedButton(BaseView& view, engine::Node& button) : m_view(&view), m_button(&button) {}

  /// Hides it for now. Either of the other two calls ends the wait.
  void ShowLater() {
    Hide();
    if (m_view) m_wait = m_view->DelayRun(kDelaySeconds, [button = m_button] { button->SetActive(true); });
  }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

 private:
  void SetShown(bool shown) {
    m_wait.Stop();
    if (m_button) m_button->SetActive(shown);
  }

  engine::Ref<BaseView> m_view;
  engine::Ref<engine::Node> m_button;
  engine::RoutineHandle m_wait;
};

}  // namespace Quobin::SDK
