#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon that opens the wheel, with a part that keeps turning: the template "Entry/QBWheelView".
class QBWheelView : public engine::Component {
 public:
  void OnOpenBtnClick();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Ref<engine::Button> mOpenBtn;
  engine::Ref<engine::Node> mPoint;
};

}  // namespace Quobin::SDK
