#pragma once

#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

/// Presents a newly unlocked mini-game. The player taps its icon to try it; afterwards the icon flies to `pos`, in the
/// overlay's space, and `cb` runs.
class NewFunctionView : public Component {
 public:
  void ShowSlots(Vec2 pos, Action cb);
  void ShowCard(Vec2 pos, Action cb);
  void ShowWheel(Vec2 pos, Action cb);

  void Bind(Fields& fields) override;

 private:
  void OnCreate() override;
  void Present(Node& icon, SDKEntranceType type, Vec2 pos, Action cb);
  void Try(Node& icon);
  void Land(Node& icon);

  Ref<Node> m_Slots, m_Card, m_Wheel, m_Light, m_titleObj;
  Action m_Callback;
  Vec2 m_Pos{0};
  SDKEntranceType entranceType = SDKEntranceType::Other;
  bool m_Landing = false;
};

}  // namespace HXGame
