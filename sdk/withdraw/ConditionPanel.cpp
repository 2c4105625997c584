/*
 * Lists the conditions of a withdraw option, a row with a progress bar for each.
 */
#include "sdk/withdraw/ConditionPanel.h"

#include "engine/ui/Text.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr Vec2 kFullBar{400, 16};

}  // namespace

void ConditionItem::Bind(Fields& fields) { ENGINE_BIND(fields, progressImage, doneObj, titleText, progressText); }

void ConditionItem::SetData(const WithdrawCondition& condition) {
  const float progress = WithdrawRules::Progress(condition);
  titleText->SetText(condition.msg);
  // The bar's width follows the progress: 0.25 gives 100 of the full 400, at an unchanged height
  // of 16.
  progressImage->SetSize({progress * kFullBar.x, kFullBar.y});
  progressText->SetText(fmt::format("{} / {}", condition.status, condition.target));
  doneObj->SetActive(progress >= 1);
}

void ConditionPanel::Bind(Fields& fields) {
  BasePanel::Bind(fields);
  conditionItems.Bind(fields, "oriObj", "parent");
}

// Turns the node on directly, so this overload neither slides in nor calls DidShow. The reset
// keeps rows of the option shown before from staying among the new ones.
void ConditionPanel::Show(const WithdrawLimitInfo& option) {
  GetNode().SetActive(true);
  conditionItems.ResetLayout();
  const WithdrawExtensions extensions = option.Conditions();
  for (const WithdrawCondition& condition : extensions.conditions) conditionItems.CreateItem().SetData(condition);
}

}  // namespace Quobin::SDK
