#pragma once

#include "sdk/cashout/withdraw/BasePanel.h"
#include "sdk/cashout/withdraw/ItemPool.h"
#include "sdk/core/server/AccountRecords.h"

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
  void Show(const WithdrawLimitInfo& option);

 private:
  void Bind(engine::Fields& fields) override;

  ItemPool<ConditionItem> conditionItems;
};

}  // namespace Quobin::SDK
