#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

/// A prop button's count, video badge and hint hand.
class PropTools : public engine::Component {
 public:
  /// At 0 or less the video badge takes the count's place.
  void SetCount(int count);
  [[nodiscard]] bool isVideo() const { return m_VideoIcon->ActiveSelf(); }
  /// The hand comes up only where no window's dim covers it, so that what lies under a dim stands still and is
  /// drawn once; it waits for the window to go.
  void SetTipsActive(bool active);
  /// While the level's time is held, no tap can reach the button, and the hand waits where it is.
  void HoldTips(bool held);

  void Bind(engine::Fields& fields) override;

 private:
  void Update() override;

  bool m_tipsWanted = false;
  engine::Ref<engine::Text> m_Num;
  engine::Ref<engine::Node> m_VideoIcon, HandObj;
};

}  // namespace HXGame
