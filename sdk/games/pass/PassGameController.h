#pragma once

#include "sdk/games/shared/BoxGate.h"

namespace Quobin::SDK {

class PassGameModel : public TriggerModel<PassGameModel> {};
class PassGameView : public BaseView {};

/// The box for a level that has been passed. Its countdown restarts even when another pop-up is in the way.
class PassGameController : public BaseController {
 public:
  PassGameController();

  void SendBegin() const { m_gate.SendBegin(); }
  /// A `title` stands above the box.
  void Show(const std::string& title, const ViewDelegarePtr& viewImp);
  void Remove() { m_gate.Remove(); }

 private:
  BoxGate m_gate;
};

}  // namespace Quobin::SDK
