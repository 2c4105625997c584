#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon that opens the scratch card: the template "Entry/QBScratchView".
class QBScratchView : public Component {
 public:
  void OnOpenBtnClick();

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  Ref<Button> mOpenBtn;
  Ref<Node> mFinger;
};

}  // namespace Quobin::SDK
