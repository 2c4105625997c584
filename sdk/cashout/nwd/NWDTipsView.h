#pragma once

#include "sdk/cashout/nwd/HostedView.h"

namespace Quobin::SDK {

/// Says that the prize is on its way.
class NWDTipsView : public HostedView {
 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Ref<engine::Button> mContiueBtn;
};

class NWDTipsController : public HostedController<NWDTipsView> {
 public:
  NWDTipsController();
};

}  // namespace Quobin::SDK
