#pragma once

#include "sdk/core/facade/HostRecords.h"
#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRequestView.h"

namespace Quobin::SDK {

class QBWithdrawView : public BaseView {
 public:
  engine::Ref<WithdrawInnerView> innerView;

 private:
  void OnCreate() override;
};

/// The one way into the withdraw window.
class QBWithdrawController : public ViewController<QBWithdrawView> {
 public:
  QBWithdrawController();
  [[nodiscard]] static QBWithdrawController& Inst();

  /// `withdrawType` is one of the `WithdrawInnerView` kinds; `amount` matters only to the gift card. `requestDelegate`
  /// hears of each request made from this window, even when the reply comes after it has closed; a window that is
  /// closed without one tells nothing. The window has nothing to report to a `ViewDelegare`.
  static void Show(int withdrawType, float amount, RequestDelegatePtr requestDelegate = {},
                   const ViewDelegarePtr& viewDelegare = {});
  /// The same for a small withdrawal, which tells `completed` whether each of its requests went through.
  static void ShowMicro(int withdrawType, float amount, QBComplete completed);
  static void CloseWindow();

  /// Fetches all five lists of options behind the loading overlay and stores them, then tells whether that worked.
  static void FetchLists(engine::Callback<bool> done);
  /// The same for the list of one asset, without the overlay.
  static void FetchList(eCurrencyType asset, engine::Callback<bool> done = {});
};

}  // namespace Quobin::SDK
