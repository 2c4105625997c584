#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon that opens the wheel, with a part that keeps turning: the template "Entry/QBWheelView".
class QBWheelView : public Component {
 public:
  void OnOpenBtnClick();

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;

  Ref<Button> mOpenBtn;
  Ref<Node> mPoint;
};

}  // namespace Quobin::SDK
