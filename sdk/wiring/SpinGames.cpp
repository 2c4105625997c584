// The entrances of the slot machine and the wheel.

#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/slot/GameSlotController.h"
#include "sdk/games/wheel/GameWheelController.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

// No gate is asked here, unlike in Turntable::Show.
void Slot::Show(const ViewDelegarePtr& viewImp) {
  Global::GetController<GameSlotController>()->Show(TransferViewDelegare::Wrap(viewImp));
}

void Slot::RegisterActivityComplete(Action action) {
  Global::GetController<GameSlotController>()->RegisterActivityComplete(std::move(action));
}

void Slot::Close() { Global::GetController<GameSlotController>()->Close(); }

void Turntable::Show(const ViewDelegarePtr& viewImp) {
  // Held in a local, so that the gate asked and the wheel shown belong to the same controller.
  const auto wheel = Global::GetController<GameWheelController>();
  // The gate gets the host's own delegate and the controller the wrapped one; after a refusal this
  // call shows nothing.
  if (wheel->Game().gate.Admits(viewImp)) wheel->Show(TransferViewDelegare::Wrap(viewImp));
}

void Turntable::Close() { Global::GetController<GameWheelController>()->Close(); }

}  // namespace QBSDK
