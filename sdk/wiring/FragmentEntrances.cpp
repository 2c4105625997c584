#include "sdk/activities/fragment/QBFragmentBubbleController.h"
#include "sdk/activities/fragment/QBFragmentController.h"
#include "sdk/core/facade/QBImp.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

void QBImp::ShowFragmentView(const ViewDelegarePtr& viewDelegare) {
  Global::GetController<QBFragmentController>()->Show(viewDelegare);
}

void QBImp::SetAutoOpenState(bool state) {
  if (const auto bubbles = Global::GetController<QBFragmentBubbleController>()) bubbles->SetAutoOpenState(state);
}

}  // namespace Quobin::SDK

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Fragment::Show(const ViewDelegarePtr& viewDelegare) {
  QBLib::Instance().ShowFragmentView(TransferViewDelegare::Wrap(viewDelegare));
}

void Fragment::SetAutoOpenState(bool state) { QBLib::Instance().SetAutoOpenState(state); }

}  // namespace QBSDK
