/*
 * Shows one withdrawal option as a card and decides what a click on it leads to.
 * WithdrawCards::Layout stamps each option with its asset and gives it to a pooled card, where
 * SetData keeps it for later clicks. A click checks the balance first and the option's conditions
 * second, then opens the request form, or the condition panel if only the conditions fail. Each
 * outcome is tracked.
 */
#include "sdk/withdraw/WithdrawItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/framework/config/QBCurrencyConfig.h"
#include "sdk/withdraw/ConditionPanel.h"
#include "sdk/withdraw/PaymentTypeItem.h"
#include "sdk/withdraw/QBWithdrawRequestController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

using namespace WithdrawRules;

namespace {

std::string CoinPrice(const WithdrawLimitInfo& option) {
  return fmt::format("{} {}", option.cost, QBCurrencyConfig::Instance().coin.name);
}

}  // namespace

void WithdrawItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, amountText, tipsText, paymentText, commonPaymentImage, paypalSprite, amazonSprite, plainSprite,
              plainText);
}

void WithdrawItem::OnCreate() { ButtonClickHelper::AddOnlyClickEvent(GetNode(), WhileAlive(&WithdrawItem::OnClick)); }

void WithdrawItem::SetData(WithdrawLimitInfo option) {
  data = std::move(option);
  amountText->SetText(Amount(data.total, data.symbol));
  if (!PaidInCash(data)) tipsText->SetText(CoinPrice(data) + " for charge");
  // The card shows the first payment method alone; an option without one gets the plain look.
  SetType(data.paymentTypes.empty() ? "" : data.paymentTypes.front());
}

void WithdrawItem::SetType(std::string_view paymentType) {
  const auto show = [this](const std::string& text, const SpritePtr& sprite) {
    paymentText->SetText(text);
    commonPaymentImage->SetSprite(sprite);
    commonPaymentImage->SetNativeSize();
  };
  if (paymentType == PaymentType::kPaypal) {
    show("Paypal account transfer", paypalSprite);
  } else if (paymentType == PaymentType::kGiftCard) {
    show("Amazon gift card", amazonSprite);
  } else {
    // Every other method, CashApp among them, shares the card's own plain text and picture.
    show(plainText, plainSprite);
  }
}

void WithdrawItem::OnClick() {
  WithdrawInnerView& window = *WithdrawInnerView::Instance();
  if (!CheckBalance()) {
    // The reason goes to tracking only; the player has already had the toast from CheckBalance.
    TrackClick(PaidInCash(data) ? "现金不足" : "金币不足");
  } else if (data.Conditions().match) {
    QBWithdrawRequestController::Show(data, WithdrawInnerView::GetWithdrawType(), window.GetRequestDelegate());
    TrackClick();
  } else {
    window.conditionPanel->Show(data);
    TrackClick("不满足提现条件");
  }
  if (!PaidInCash(data)) AppsFlyerEventTracker::Track("withdraw_coinpage_cardclick");
}

bool WithdrawItem::CheckBalance() const {
  // A prize costs the player nothing, so it passes whatever the balance is.
  if (WithdrawInnerView::ForFix(WithdrawInnerView::GetWithdrawType())) return true;
  const bool cash = PaidInCash(data);
  // The comparison includes equality, so an option that uses up the balance exactly can still be
  // taken.
  if (BalanceAfter(data, LoginUserInfo::GetAccount(cash ? LoginUserInfo::currency() : eCurrency::GOLD)) >= Money())
    return true;
  GameToastView::Show(fmt::format("Reach {} to cash out", cash ? Amount(data.total, data.symbol) : CoinPrice(data)));
  return false;
}

void WithdrawItem::TrackClick(const char* reason) const {
  TrackArgs args{"type", TrackedAsset(data.costType)};
  if (reason) args.Add("reason", reason);
  AppsFlyerEventTracker::Track(eventGameTrack::withdraw_withdrawui_listclick_0, args);
}

void WithdrawCards::Layout(const WithdrawOptions& options, eCurrencyType asset) {
  // The cards in use go back to the pool hidden, so a layout of two options after one of three
  // leaves the third card out of sight.
  ResetLayout();
  // Each option is a copy, because costType is changed here and the caller's list must stay as it
  // is. The asset has to be set before SetData, since the card's texts, its balance check and the
  // later request all work from the stored option.
  for (WithdrawLimitInfo option : options) {
    option.costType = static_cast<int>(asset);
    CreateItem().SetData(std::move(option));
  }
}

}  // namespace Quobin::SDK
