/*
 * Declares the page that holds the cash and coin options together, each with its own cards,
 * figures and copy of the list.
 */
#pragma once

#include "sdk/withdraw/BasePanel.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawItem.h"

namespace Quobin::SDK {

/// Cash and coins, a tab each.
class BalancePanel : public BasePanel {
 public:
  // Repaints the tabs from `type`, so a tab set beforehand is the one that opens.
  void Show() override;

  /// The selected tab: `TYPE_MONEY` or `TYPE_COIN`.
  int type = WithdrawInnerView::TYPE_MONEY;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnTabClicked(int tab, const char* event);
  void OnHistoryClicked();
  void SelectTab();
  void LayoutMoney();
  void LayoutCoins();
  void WriteMoneyFigure();
  void WriteCoinFigures();

  engine::Ref<engine::Text> amountTitleText, amountText, coinTitleText, coinText, moneyTipsText;
  engine::Ref<engine::Button> historyBtn, moneyBtn, coinBtn;
  engine::Ref<engine::Node> moneySelect, coinSelect, moneyScrollView, coinScrollView;
  engine::Ref<engine::Image> moneyImage, coinImage;
  WithdrawCards moneyCards, coinCards;
  // Copies from the last layout; empty until then, and also when no list was there.
  WithdrawOptions withdrawMoneyDatas, withdrawCoinDatas;
};

}  // namespace Quobin::SDK
