/*
 * Passes the host's `Multiple` calls on to MultipleGameController, wrapping the host's view
 * delegate on the way.
 */
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/multiple/MultipleGameController.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Multiple::Show(const ViewDelegarePtr& viewImp) {
  Global::GetController<MultipleGameController>()->Show(TransferViewDelegare::Wrap(viewImp));
}

// The game code goes on just as the host gave it, to the controller's two-argument Show.
void Multiple::Show(const std::string& gameCode, const ViewDelegarePtr& viewImp) {
  Global::GetController<MultipleGameController>()->Show(gameCode, TransferViewDelegare::Wrap(viewImp));
}

void Multiple::Remove() { Global::GetController<MultipleGameController>()->Remove(); }

}  // namespace QBSDK
