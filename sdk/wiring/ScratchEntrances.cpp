/*
 * Passes the host's scratch calls on to ScratchGameController; Remove has to name the scratch game
 * there, while Show does not.
 */
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/scratch/ScratchGameController.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Scratch::Show(const ViewDelegarePtr& viewImp) {
  Global::GetController<ScratchGameController>()->Show(TransferViewDelegare::Wrap(viewImp));
}

void Scratch::Remove() { Global::GetController<ScratchGameController>()->Remove(eGameCode::scratch); }

}  // namespace QBSDK
