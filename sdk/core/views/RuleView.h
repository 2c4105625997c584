#pragma once

#include "sdk/framework/Quobin.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK::View {

/// The rules of the reward games; a tap anywhere closes it.
class RuleView : public BaseView {
 public:
  using BaseView::Show;
  void Show(int times);

 private:
  void OnCreate() override;

  engine::Ref<engine::Text> mContent;
};

class RuleModel : public BaseModel {};

class RuleController : public ViewController<RuleView> {
 public:
  RuleController();

  /// `total` is the number of plays a day.
  void Show(int total);
};

}  // namespace Quobin::SDK::View
