// The entrances of cash-out.

#include "sdk/core/facade/QBSDK.h"
#include "sdk/withdraw/QBWithdrawController.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

// The host chooses the type alone; the controller's second argument is fixed at 1.
void Withdraw::Show(int type) { QBWithdrawController::Show(type, 1); }

// The completion is moved on to the controller, not copied.
void Withdraw::ShowMicro(int type, float amount, QBComplete complete) {
  QBWithdrawController::ShowMicro(type, amount, std::move(complete));
}

}  // namespace QBSDK
