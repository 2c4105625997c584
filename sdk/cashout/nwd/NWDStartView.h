#pragma once

#include "sdk/cashout/nwd/HostedView.h"

namespace Quobin::SDK {

/// Announces the prize. Its claim leads to the task list, which takes the delegate over.
class NWDStartView : public HostedView {
 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Claim();
  void OpenTasks();

  engine::Ref<engine::Button> mClainBtn;
  engine::Ref<engine::Node> mLight;
  engine::Ref<engine::Image> mNumber;
};

class NWDStartController : public HostedController<NWDStartView> {
 public:
  NWDStartController();
};

}  // namespace Quobin::SDK
