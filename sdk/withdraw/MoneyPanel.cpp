/*
 * Lays out the cash cards of the withdraw window in one of two modes: a forFix of 0 shows the open
 * cash list, and any other value shows the options of that prize. ShowForFix stores the mode, then
 * Show clears the old cards and fills them from LoginUserInfo, from a gift card built here, or
 * after a fetch. Both modes end in Layout, which keeps the options that WriteHeader takes its
 * currency symbol from.
 */
#include "sdk/withdraw/MoneyPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "sdk/withdraw/PaymentTypeItem.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

WithdrawLimitInfo GiftCard(float amount) {
  WithdrawLimitInfo option;
  option.total = amount;
  option.zhifufangshi = PaymentType::kGiftCard;
  option.paymentTypes = {option.zhifufangshi};
  return option;
}

}  // namespace

void MoneyPanel::Bind(Fields& fields) {
  BasePanel::Bind(fields);
  ENGINE_BIND(fields, amountText, historyBtn);
  cards.Bind(fields, "oriItem", "parent");
}

void MoneyPanel::OnCreate() {
  BasePanel::OnCreate();
  historyBtn->onClick.Add(
      WhileAlive([this] { WithdrawInnerView::Instance()->historyPanel->Show(eCurrencyType::CASH, forFix); }));
  SDKBus::Listen<SDKBus::MoneyWithdrawListChanged>(WhileAlive(&MoneyPanel::LayoutMoneyList));
  SDKBus::Listen<SDKBus::AccountChange>(WhileAlive(&MoneyPanel::WriteHeader));
}

void MoneyPanel::OnStart() { amountText->SetText("$" + WithdrawRules::ShortBalance(LoginUserInfo::Cash())); }

// Both fields are set before Show, which reads them, and they last until the next call, so a plain
// Show repeats the last mode.
void MoneyPanel::ShowForFix(int smallType, float amount) {
  forFix = smallType;
  fixAmount = amount;
  Show();
}

void MoneyPanel::Show() {
  BasePanel::Show();
  cards.ResetLayout();
  if (forFix == 0) {
    if (LoginUserInfo::moneyWithdrawDatas()) {
      LayoutMoneyList();
    } else {
      // The callback only reports a failure; on success the cards come through the
      // MoneyWithdrawListChanged listener.
      QBWithdrawController::FetchList(eCurrencyType::CASH, WhileAlive(&WithdrawInnerView::ToastUnlessFetched));
    }
  } else if (WithdrawOptions options = FixedOptions(); !options.empty()) {
    Layout(std::move(options));
  } else {
    GameToastView::Show("withdraw setting is null!");
  }
}

WithdrawOptions MoneyPanel::FixedOptions() const {
  switch (forFix) {
    case WithdrawInnerView::TYPE_SMALL: return LoginUserInfo::smallWithdrawDatas();
    case WithdrawInnerView::TYPE_SMALL_REPEAT: return LoginUserInfo::smallRepeatWithdrawDatas();
    case WithdrawInnerView::TYPE_NOVICE: return LoginUserInfo::noviceWithdrawDatas();
    default: return {GiftCard(fixAmount)};
  }
}

void MoneyPanel::LayoutMoneyList() {
  // In place of a prize, these cards would be sent as that prize and skip the check of the balance.
  if (forFix == 0) Layout(LoginUserInfo::moneyWithdrawDatas().value_or(WithdrawOptions()));
}

void MoneyPanel::Layout(WithdrawOptions options) {
  // The list event can arrive while the panel is hidden. Nothing is stored or tracked then, and
  // the next Show reads the list anew.
  if (!GetNode().IsActive()) return;
  withdrawDatas = std::move(options);
  AppsFlyerEventTracker::Track("withdraw_cashpage_show");
  WriteHeader();
  cards.Layout(withdrawDatas, eCurrencyType::CASH);
}

void MoneyPanel::WriteHeader() {
  // Without options there is no symbol to show, so the header keeps its text.
  if (withdrawDatas.empty()) return;
  amountText->SetText(fmt::format("{}{:.2f}", withdrawDatas.front().symbol, LoginUserInfo::Cash()));
}

}  // namespace Quobin::SDK
