#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class QBFragmentView;

/// The page of the prize-piece activity. The host hears `OnFailed`, or `OnShow` and later `OnDestroy(UserClose)`.
class QBFragmentController : public ViewController<QBFragmentView> {
 public:
  QBFragmentController();

  void Show(const ViewDelegarePtr& viewImp);
  /// Also announces `FragmentUpdate`, on which the floating bubble starts over.
  void Close() override;

 private:
  ViewDelegarePtr viewDelegare;
};

}  // namespace Quobin::SDK
