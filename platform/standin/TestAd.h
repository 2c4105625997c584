/*
 * Holds the state of a test ad's card: `Begin` sets its kind, `Update` counts, and outside code
 * polls the two queries and listens to `onClick`.
 */
#pragma once

#include "engine/Engine.h"

namespace platform {

/// The full-screen card of a test ad, and its count.
class TestAd : public engine::Component {
 public:
  static constexpr int kSeconds = 3;

  void Begin(bool rewarded);
  [[nodiscard]] bool WatchedToEnd() const { return m_watched >= kSeconds; }
  // Stays true after the first press; the card does not close itself.
  [[nodiscard]] bool ClosePressed() const { return m_closePressed; }

  engine::Action onClick;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void ShowCount();

  engine::Ref<engine::Button> m_Close, m_Action;
  engine::Ref<engine::Text> m_Kind, m_Count, m_Hint;
  engine::Ref<engine::Image> m_Progress;
  engine::Ref<engine::Node> m_Done;
  float m_watched = 0;
  bool m_rewarded = false, m_closePressed = false;
};

}  // namespace platform
