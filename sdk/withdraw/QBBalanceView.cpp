/*
 * Shows the cash and coin balances as buttons that stay hidden until the login event, after which
 * the entrance table decides which are visible. Account events rewrite both amounts, and a click
 * opens the withdraw window for its asset if the table allows entry.
 */
#include "sdk/withdraw/QBBalanceView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/WithdrawRules.h"

using namespace Quobin::SDK;
using enum QBEntrance::EntranceType;

void QBBalanceView::Bind(engine::Fields& fields) {
  ENGINE_BIND(fields, moneyObj, coinObj, moneyEnter, coinEnter, moneyAmount, coinAmount);
}

void QBBalanceView::OnCreate() {
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&QBBalanceView::OnLoginSuccess));
  moneyObj->SetActive(false);
  coinObj->SetActive(false);
  moneyObj->Require<engine::Button>().onClick.Add(WhileAlive(&QBBalanceView::OnMoneyClicked));
  coinObj->Require<engine::Button>().onClick.Add(WhileAlive(&QBBalanceView::OnCoinClicked));
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive(&QBBalanceView::OnAccountChange));
}

// A balance can be visible but closed: with WithdrawMoney true and WithdrawMoneyCanEnter false,
// the button shows, moneyEnter is hidden and a click does nothing.
void QBBalanceView::OnLoginSuccess() {
  const QBEntrance::Table& open = QBEntrance::Available();
  moneyObj->SetActive(open[WithdrawMoney]);
  coinObj->SetActive(open[WithdrawCoin]);
  moneyEnter->SetActive(open[WithdrawMoneyCanEnter]);
  coinEnter->SetActive(open[WithdrawCoinCanEnter]);
}

void QBBalanceView::OnAccountChange() {
  coinAmount->SetText(WithdrawRules::ShortBalance(LoginUserInfo::Coins()));
  moneyAmount->SetText(WithdrawRules::ShortBalance(LoginUserInfo::Cash()));
}

void QBBalanceView::OnMoneyClicked() {
  // The table is read again at the click, not remembered from the login. The amount of 1 has no
  // effect here, as only gift cards use it.
  if (QBEntrance::Available()[WithdrawMoneyCanEnter]) QBWithdrawController::Show(WithdrawInnerView::TYPE_MONEY, 1);
}

void QBBalanceView::OnCoinClicked() {
  if (QBEntrance::Available()[WithdrawCoinCanEnter]) QBWithdrawController::Show(WithdrawInnerView::TYPE_COIN, 1);
}
