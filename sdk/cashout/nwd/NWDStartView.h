#pragma once

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

/// Announces the prize. Its claim leads to the task list, which takes the delegate over.
class NWDStartView : public BaseView {
 public:
  using BaseView::Show;
  void Show(const ViewDelegarePtr& viewImp) { mViewImp = viewImp; }

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Claim();
  void OpenTasks();

  Ref<Button> mClainBtn;
  Ref<Node> mLight;
  Ref<Image> mNumber;
  ViewDelegarePtr mViewImp;
};

class NWDStartController : public ViewController<NWDStartView> {
 public:
  NWDStartController();

  void Show(const ViewDelegarePtr& viewImp);
};

}  // namespace Quobin::SDK
