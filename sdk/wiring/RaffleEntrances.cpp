/*
 * Passes the host's raffle calls on to QBRaffleController, with the view delegate wrapped; Remove
 * ends in the controller's Close.
 */
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Raffle::Show(const ViewDelegarePtr& viewImp) {
  Global::GetController<QBRaffleController>()->Show(TransferViewDelegare::Wrap(viewImp));
}

void Raffle::Remove() { Global::GetController<QBRaffleController>()->Close(); }

}  // namespace QBSDK
