#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon that opens the scratch card: the template "Entry/QBScratchView".
class QBScratchView : public engine::Component {
 public:
  void OnOpenBtnClick();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Ref<engine::Button> mOpenBtn;
  engine::Ref<engine::Node> mFinger;
};

}  // namespace Quobin::SDK
