/*
 * Runs the balance page, where cash and coins are two tabs: both are laid out together, and a tab
 * click merely changes which one is seen. The options come from the lists that LoginUserInfo
 * holds. Show lays out what is there and has missing lists fetched, and the list events lay a tab
 * out again. The panel keeps a copy of each list, so that an account change can rewrite the
 * figures without touching the cards.
 */
#include "sdk/withdraw/BalancePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// The float divisor matters: 32 / 255 in integers would be 0, while this gives about 0.125.
constexpr Color kSelectedInk{32 / 255.f, 31 / 255.f, 30 / 255.f, 1};
constexpr Color kIdleInk{119 / 255.f, 119 / 255.f, 119 / 255.f, 1};
constexpr float kIdleAlpha = .7f;

void PaintTab(bool selected, Node& mark, Node& list, Image& image, std::initializer_list<Text*> texts) {
  mark.SetActive(selected);
  list.SetActive(selected);
  image.SetAlpha(selected ? 1 : kIdleAlpha);
  for (Text* text : texts) text->SetColor(selected ? kSelectedInk : kIdleInk);
}

}  // namespace

void BalancePanel::Bind(Fields& fields) {
  // Binds the back button, which BasePanel::OnCreate dereferences.
  BasePanel::Bind(fields);
  ENGINE_BIND(fields, amountTitleText, amountText, coinTitleText, coinText, moneyTipsText, historyBtn, moneyBtn,
              coinBtn, moneySelect, coinSelect, moneyScrollView, coinScrollView, moneyImage, coinImage);
  moneyCards.Bind(fields, "oriMoneyItem", "moneyParent");
  coinCards.Bind(fields, "oriCoinItem", "coinParent");
}

void BalancePanel::OnCreate() {
  BasePanel::OnCreate();
  moneyBtn->onClick.Add(
      WhileAlive([this] { OnTabClicked(WithdrawInnerView::TYPE_MONEY, "withdraw_withdrawalpage_cashclick"); }));
  coinBtn->onClick.Add(
      WhileAlive([this] { OnTabClicked(WithdrawInnerView::TYPE_COIN, "withdraw_withdrawalpage_coinclick"); }));
  historyBtn->onClick.Add(WhileAlive(&BalancePanel::OnHistoryClicked));
  SDKBus::Listen<SDKBus::MoneyWithdrawListChanged>(WhileAlive(&BalancePanel::LayoutMoney));
  SDKBus::Listen<SDKBus::CoinWithdrawListChanged>(WhileAlive(&BalancePanel::LayoutCoins));
  // The list that follows a withdrawal may never come, and the old balance must not stay up.
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive([this] {
    WriteMoneyFigure();
    WriteCoinFigures();
  }));
}

// A plain dollar sign, since WriteMoneyFigure writes nothing while there is no option to take a
// symbol from.
void BalancePanel::OnStart() { amountText->SetText("$ " + WithdrawRules::ShortBalance(LoginUserInfo::Cash())); }

void BalancePanel::Show() {
  BasePanel::Show();
  SelectTab();
  LayoutMoney();
  LayoutCoins();
  // Only a list that is not there at all is fetched; one that is present but empty is not asked
  // for again.
  if (!LoginUserInfo::moneyWithdrawDatas() || !LoginUserInfo::coinWithdrawDatas()) {
    QBWithdrawController::FetchLists(WhileAlive(&WithdrawInnerView::ToastUnlessFetched));
  }
}

void BalancePanel::OnTabClicked(int tab, const char* event) {
  type = tab;
  SelectTab();
  AppsFlyerEventTracker::Track(event);
}

void BalancePanel::OnHistoryClicked() {
  WithdrawInnerView::Instance()->historyPanel->Show(
      type == WithdrawInnerView::TYPE_MONEY ? eCurrencyType::CASH : eCurrencyType::COIN, 0);
}

void BalancePanel::SelectTab() {
  PaintTab(type == WithdrawInnerView::TYPE_MONEY, *moneySelect, *moneyScrollView, *moneyImage,
           {amountTitleText, amountText});
  // Tests against TYPE_MONEY once more, not for TYPE_COIN, so exactly one tab is selected whatever
  // `type` holds.
  PaintTab(type != WithdrawInnerView::TYPE_MONEY, *coinSelect, *coinScrollView, *coinImage,
           {coinTitleText, coinText, moneyTipsText});
}

void BalancePanel::LayoutMoney() {
  // Copied before the figure is written, which takes its currency symbol from the first option. A
  // missing list is laid out like an empty one.
  withdrawMoneyDatas = LoginUserInfo::moneyWithdrawDatas().value_or(WithdrawOptions());
  WriteMoneyFigure();
  moneyCards.Layout(withdrawMoneyDatas, eCurrencyType::CASH);
}

void BalancePanel::LayoutCoins() {
  withdrawCoinDatas = LoginUserInfo::coinWithdrawDatas().value_or(WithdrawOptions());
  WriteCoinFigures();
  coinCards.Layout(withdrawCoinDatas, eCurrencyType::COIN);
}

void BalancePanel::WriteMoneyFigure() {
  if (withdrawMoneyDatas.empty()) return;
  amountText->SetText(withdrawMoneyDatas.front().symbol + " " + WithdrawRules::ShortBalance(LoginUserInfo::Cash()));
}

// The count of coins needs no option, but their worth is told by the first one; with an empty list
// the worth keeps its last text.
void BalancePanel::WriteCoinFigures() {
  const double coins = LoginUserInfo::Coins();
  coinText->SetText(GameUtils::ConvertToKMB(coins, 2));
  if (!withdrawCoinDatas.empty())
    moneyTipsText->SetText(WithdrawRules::CoinWorthText(withdrawCoinDatas.front(), coins));
}

}  // namespace Quobin::SDK
