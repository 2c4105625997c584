#pragma once

#include "sdk/withdraw/BasePanel.h"
#include "sdk/withdraw/WithdrawItem.h"

namespace Quobin::SDK {

/// The cash options alone, or the prize of a fixed kind.
class MoneyPanel : public BasePanel {
 public:
  void Show() override;
  /// A `smallType` of 0 is the open cash list.
  void ShowForFix(int smallType, float amount);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  [[nodiscard]] WithdrawOptions FixedOptions() const;
  void LayoutMoneyList();
  void Layout(WithdrawOptions options);
  void WriteHeader();

  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Button> historyBtn;
  WithdrawCards cards;
  WithdrawOptions withdrawDatas;
  int forFix = 0;
  float fixAmount = 0;
};

}  // namespace Quobin::SDK
