/*
 * Passes the public fragment calls on to two controllers, one for the window and one for the
 * bubbles, without asking a gate.
 */
#include "sdk/activities/fragment/QBFragmentBubbleController.h"
#include "sdk/activities/fragment/QBFragmentController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Fragment::Show(const ViewDelegarePtr& viewDelegare) {
  Global::GetController<QBFragmentController>()->Show(TransferViewDelegare::Wrap(viewDelegare));
}

void Fragment::SetAutoOpenState(bool state) {
  // With no bubble controller registered, the state is dropped.
  if (const auto bubbles = Global::GetController<QBFragmentBubbleController>()) bubbles->SetAutoOpenState(state);
}

}  // namespace QBSDK
