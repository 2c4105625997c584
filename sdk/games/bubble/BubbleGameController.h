#pragma once

#include "sdk/games/shared/BoxGate.h"

namespace Quobin::SDK {

class BubbleGameView;

class BubbleGameModel : public TriggerModel<BubbleGameModel> {
 public:
  /// Where a bubble goes that is given no position.
  engine::Vec2 Pos{0};
};

/// A bubble that waits where the host has put it, until a tap opens its box. Positions are screen points.
class BubbleGameController : public ViewController<BubbleGameView> {
 public:
  BubbleGameController();

  void SendBegin() const { m_gate.SendBegin(); }
  void Show(engine::Vec2 position, const ViewDelegarePtr& viewImp);
  void Show();
  void SetPosition(engine::Vec2 pos);
  void Remove();
  /// For the window: the bubble that reports to `viewImp` has been tapped.
  void OpenBox(const ViewDelegarePtr& viewImp) const;

 private:
  void OnBoxRefused();

  BoxGate m_gate;
};

}  // namespace Quobin::SDK
