// The entrances of cash-out.

#include "sdk/cashout/withdraw/QBWithdrawController.h"
#include "sdk/core/facade/QBImp.h"
#include "sdk/core/facade/QBSDK.h"

namespace Quobin::SDK {
namespace {

class WithdrawDelegateImp final : public WithdrawRequestView::RequestDelegate {
 public:
  explicit WithdrawDelegateImp(QBComplete complete) : completedDelegate(std::move(complete)) {}

 private:
  void OnBegin() override {}
  void OnSuccess() override { completedDelegate(true, {}); }
  void OnFailed(const std::string& errMsg) override { completedDelegate(false, errMsg); }

  QBComplete completedDelegate;
};

}  // namespace

void QBImp::ShowWithdrawView(int type) { QBWithdrawController::Show(type, 1); }

void QBImp::ShowSmallWithdrawView(int type, QBComplete completedDelegate, float amount) {
  QBWithdrawController::Show(type, amount, std::make_shared<WithdrawDelegateImp>(std::move(completedDelegate)));
}

}  // namespace Quobin::SDK

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

void Withdraw::Show(int type) { QBLib::Instance().ShowWithdrawView(type); }

void Withdraw::ShowMicro(int type, float amount, QBComplete complete) {
  QBLib::Instance().ShowSmallWithdrawView(type, std::move(complete), amount);
}

}  // namespace QBSDK
