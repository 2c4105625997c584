#include "sdk/core/views/RuleView.h"

#include "engine/ui/Text.h"
#include "sdk/core/VPath.h"
#include "sdk/framework/view/ButtonClickHelper.h"

namespace Quobin::SDK::View {

using namespace engine;

void RuleView::OnCreate() {
  mContent = GetNode().At<Text>("bg/content");
  ButtonClickHelper::AddClickEvent(GetNode().At("mask"), WhileAlive([this] { Close(); }));
}

void RuleView::Show(int times) {
  mContent->SetText(fmt::format(
      "1. In this activity, you can get the opportunity to participate in the event by watching advertisements.\n\n"
      "2.In the activity, you will have a 50% probability of obtaining in-game props, a 50% probability of obtaining "
      "game gold coin rewards.\n\n"
      "3.You can participate in this activity up to {0} times a day.",
      times));
}

RuleController::RuleController() : ViewController(VPath::RuleView, ViewLayer::Middle) { SetModel<RuleModel>(); }

void RuleController::Show(int total) {
  if (const auto view = Open()) view->Show(total);
}

}  // namespace Quobin::SDK::View
