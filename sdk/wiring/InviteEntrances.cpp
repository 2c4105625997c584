/*
 * Opens the invite window through its controller, which must be registered by then, and asks no
 * gate.
 */
#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void InviteTask::Show(const ViewDelegarePtr& viewDelegare) {
  Global::GetController<GameInviteController>()->Show(TransferViewDelegare::Wrap(viewDelegare));
}

}  // namespace QBSDK
