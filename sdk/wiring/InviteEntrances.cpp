#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/core/facade/QBImp.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {

void QBImp::ShowInviteView(const ViewDelegarePtr& viewDelegare) {
  Global::GetController<GameInviteController>()->Show(viewDelegare);
}

}  // namespace Quobin::SDK

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void InviteTask::Show(const ViewDelegarePtr& viewDelegare) {
  QBLib::Instance().ShowInviteView(TransferViewDelegare::Wrap(viewDelegare));
}

}  // namespace QBSDK
