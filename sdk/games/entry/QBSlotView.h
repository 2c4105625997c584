#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// An icon that opens the slot machine, with a small reel that keeps stepping: the template "Entry/QBSlotView".
class QBSlotView : public engine::Component {
 public:
  void OnOpenBtnClick();
  void startDoScroll();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Ref<engine::Button> mOpenBtn;
  engine::Ref<engine::Image> mNum;
  /// Where the reel goes next, in strip lengths.
  float value = 0;
};

}  // namespace Quobin::SDK
