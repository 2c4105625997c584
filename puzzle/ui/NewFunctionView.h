#pragma once

#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

/// Presents a newly unlocked mini-game. The player taps its icon to try it; afterwards the icon flies to `pos`, in the
/// overlay's space, and `cb` runs.
class NewFunctionView : public engine::Component {
 public:
  void ShowSlots(engine::Vec2 pos, engine::Action cb);
  void ShowCard(engine::Vec2 pos, engine::Action cb);
  void ShowWheel(engine::Vec2 pos, engine::Action cb);

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Present(engine::Node& icon, SDKEntranceType type, engine::Vec2 pos, engine::Action cb);
  void Try(engine::Node& icon);
  void Land(engine::Node& icon);

  engine::Ref<engine::Node> m_Slots, m_Card, m_Wheel, m_Light, m_titleObj;
  engine::Action m_Callback;
  engine::Vec2 m_Pos{0};
  SDKEntranceType entranceType = SDKEntranceType::Other;
  bool m_Landing = false;
};

}  // namespace HXGame
