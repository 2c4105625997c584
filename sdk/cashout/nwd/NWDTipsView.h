#pragma once

#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

/// Says that the prize is on its way.
class NWDTipsView : public BaseView {
 public:
  using BaseView::Show;
  void Show(const ViewDelegarePtr& viewImp) { mViewImp = viewImp; }

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  Ref<Button> mContiueBtn;
  ViewDelegarePtr mViewImp;
};

class NWDTipsController : public ViewController<NWDTipsView> {
 public:
  NWDTipsController();

  void Show(const ViewDelegarePtr& viewImp);
};

}  // namespace Quobin::SDK
