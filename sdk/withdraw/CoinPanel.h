/*
 * Declares the page for coin options, with no tabs.
 */
#pragma once

#include "sdk/withdraw/BasePanel.h"
#include "sdk/withdraw/WithdrawItem.h"

namespace Quobin::SDK {

/// The coin options alone.
class CoinPanel : public BasePanel {
 public:
  void Show() override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Layout();
  void WriteFigures();

  engine::Ref<engine::Text> amountText, coinText;
  engine::Ref<engine::Button> historyBtn;
  WithdrawCards cards;
  // The options last laid out, which WriteFigures goes on using between layouts.
  WithdrawOptions withdrawDatas;
};

}  // namespace Quobin::SDK
