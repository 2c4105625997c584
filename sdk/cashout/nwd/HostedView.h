#pragma once

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

/// A window that reports to the delegate of the host that opened it.
class HostedView : public BaseView {
 public:
  using BaseView::Show;
  void Show(const ViewDelegarePtr& viewImp) { mViewImp = viewImp; }

 protected:
  ViewDelegarePtr mViewImp;
};

/// Opens its window and hands it the delegate.
template <std::derived_from<HostedView> V>
class HostedController : public ViewController<V> {
 public:
  using ViewController<V>::ViewController;

  void Show(const ViewDelegarePtr& viewImp) {
    if (const auto view = this->Open()) view->Show(viewImp);
  }
};

}  // namespace Quobin::SDK
