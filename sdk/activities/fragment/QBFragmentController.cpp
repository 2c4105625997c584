/*
 * Opens the activity's page for the host and reports how that went. `Show` checks the entrance,
 * fetches the record and only then opens the window, and each failure has its own result. The
 * host's delegate is kept from a successful opening until `Close`.
 */
#include "sdk/activities/fragment/QBFragmentController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/fragment/BubbleItemView.h"
#include "sdk/activities/fragment/DetailView.h"
#include "sdk/activities/fragment/LuckySpinItemView.h"
#include "sdk/activities/fragment/MyPrizeItemView.h"
#include "sdk/activities/fragment/QBFragmentView.h"
#include "sdk/activities/fragment/WinBigPrizesView.h"

namespace Quobin::SDK {

using namespace engine;

QBFragmentController::QBFragmentController() : ViewController(VPath::QBFragmentView, ViewLayer::Middle) {
  ComponentRegistry::Register<DBActivity, IconView, WinBigPrizesView, LuckySpinItemView, LuckySpinItem, BubbleItemView,
                              BubbleItem, MyPrizeItemView, MyPrizeItem, AccountItemView, GetPrizeItemView, StayView,
                              DetailView>();
}

void QBFragmentController::Show(const ViewDelegarePtr& viewImp) {
  if (!QBFragmentWebRequestManager::CheckEntrance()) return viewImp->OnFailed(ResultType::ServerNo);
  const auto fetched = [this, viewImp](bool success) {
    if (!success) return viewImp->OnFailed(ResultType::NetError);
    const auto view = Open();
    if (!view) return viewImp->OnFailed(ResultType::Unknown);
    // Not before: an opening that fails must leave a page that is up with the host that waits for its close.
    viewDelegare = viewImp;
    // The page is filled before the host hears that it is shown.
    view->Show();
    viewImp->OnShow();
  };
  QBFragmentWebRequestManager::Inst().Fragment(WhileAlive(fetched), true);
}

void QBFragmentController::Close() {
  SDKBus::Send(SDKBus::FragmentUpdate{});
  ViewController::Close();
  // The member is emptied before the call, so a delegate set by a new `Show` from within
  // `OnDestroy` is not wiped.
  std::exchange(viewDelegare, {})->OnDestroy(DismissReason::UserClose);
}

}  // namespace Quobin::SDK
