#pragma once

#include "sdk/games/shared/BoxGate.h"

namespace Quobin::SDK {

class PopGameModel : public TriggerModel<PopGameModel> {};
class PopGameView : public BaseView {};

/// The auto box, which opens the pop-up at a moment of the host's choosing. Its countdown runs from the end of its
/// last round.
class PopGameController : public BaseController {
 public:
  PopGameController();

  void SendBegin() const { m_gate.SendBegin(); }
  /// Offers the round that is cached under `gamecode`; it is settled under the auto box's own code.
  void Show(eGameCode gamecode, const ViewDelegarePtr& viewImp);
  void Remove() { m_gate.Remove(); }
  engine::Ref<BaseView> OpenWindow() override { return BaseController::OpenWindow<PopGameView>(); }

 private:
  BoxGate m_gate;
};

}  // namespace Quobin::SDK
