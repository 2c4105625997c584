/*
 * Runs the page of coin options. Show lays out the list that LoginUserInfo holds or has it
 * fetched, and the list event brings a newer one to Layout. An account change rewrites the figures
 * alone, from the options of the last layout.
 */
#include "sdk/withdraw/CoinPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

void CoinPanel::Bind(Fields& fields) {
  BasePanel::Bind(fields);
  ENGINE_BIND(fields, amountText, coinText, historyBtn);
  cards.Bind(fields, "oriItem", "parent");
}

void CoinPanel::OnCreate() {
  BasePanel::OnCreate();
  historyBtn->onClick.Add([] { WithdrawInnerView::Instance()->historyPanel->Show(eCurrencyType::COIN, 0); });
  SDKBus::Listen<SDKBus::CoinWithdrawListChanged>(WhileAlive(&CoinPanel::Layout));
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive(&CoinPanel::WriteFigures));
}

void CoinPanel::Show() {
  // Comes first because it activates the node, without which Layout returns at once.
  BasePanel::Show();
  if (LoginUserInfo::coinWithdrawDatas()) {
    Layout();
  } else {
    QBWithdrawController::FetchList(eCurrencyType::COIN, WhileAlive(&WithdrawInnerView::ToastUnlessFetched));
  }
}

void CoinPanel::Layout() {
  // A list that arrives while the page is hidden is skipped; the next Show reads it from
  // LoginUserInfo.
  if (!GetNode().IsActive()) return;
  withdrawDatas = LoginUserInfo::coinWithdrawDatas().value_or(WithdrawOptions());
  WriteFigures();
  if (!withdrawDatas.empty()) {
    const WithdrawLimitInfo& first = withdrawDatas.front();
    coinText->SetText(fmt::format("{}{:.2f}", first.symbol, WithdrawRules::CoinWorth(first, LoginUserInfo::Coins())));
  }
  cards.Layout(withdrawDatas, eCurrencyType::COIN);
}

void CoinPanel::WriteFigures() {
  const double coins = LoginUserInfo::Coins();
  amountText->SetText(GameUtils::ConvertToKMB(coins, 2));
  // The first option tells what the coins are worth, so without options the old text stays.
  if (!withdrawDatas.empty()) coinText->SetText(WithdrawRules::CoinWorthText(withdrawDatas.front(), coins));
}

}  // namespace Quobin::SDK
