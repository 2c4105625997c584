/*
 * Declares the page of an option's conditions and the row that it fills for each of them.
 */
#pragma once

#include "sdk/core/server/AccountRecords.h"
#include "sdk/withdraw/BasePanel.h"
#include "sdk/withdraw/ItemPool.h"

namespace Quobin::SDK {

class ConditionItem : public engine::Component {
 public:
  void SetData(const WithdrawCondition& condition);

 private:
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> progressImage, doneObj;
  engine::Ref<engine::Text> titleText, progressText;
};

/// What the player has yet to do for an option.
class ConditionPanel : public BasePanel {
 public:
  using BasePanel::Show;
  // Has the same name as the inherited Show, which would be hidden without the using-declaration
  // above.
  void Show(const WithdrawLimitInfo& option);

 private:
  void Bind(engine::Fields& fields) override;

  ItemPool<ConditionItem> conditionItems;
};

}  // namespace Quobin::SDK
