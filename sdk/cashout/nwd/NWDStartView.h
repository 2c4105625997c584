#pragma once

#include "sdk/cashout/nwd/HostedView.h"

namespace Quobin::SDK {

/// Announces the prize. Its claim leads to the task list, which takes the delegate over.
class NWDStartView : public HostedView {
 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Claim();
  void OpenTasks();

  Ref<Button> mClainBtn;
  Ref<Node> mLight;
  Ref<Image> mNumber;
};

class NWDStartController : public HostedController<NWDStartView> {
 public:
  NWDStartController();
};

}  // namespace Quobin::SDK
