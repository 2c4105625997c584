/*
 * Drives the cash-out form: Show fills it from one option, the player picks a payment method and
 * types the receiving account twice, and a click on withdraw checks the input and hands the
 * request to QBWithdrawRequestController. selectPaymentType ties these steps together: Layout
 * clears it and picks a first method, OnPaymentTypeSelected changes it, and an empty one means
 * that nothing can be sent. The methods are listed in a popup, whose shade and position share one
 * tween.
 */
#include "sdk/withdraw/WithdrawRequestView.h"

#include <algorithm>
#include <array>

#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/withdraw/PaymentTypeItem.h"
#include "sdk/withdraw/QBWithdrawRequestController.h"
#include "sdk/withdraw/WithdrawInnerView.h"
#include "sdk/withdraw/WithdrawRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kPopupSeconds = .2f;
constexpr float kPopupShade = .3f;

struct Wording {
  std::string_view type;
  const char *accountHint, *confirmHint, *title, *accountWord;
};

constexpr std::array kWordings{
    Wording{PaymentType::kCashApp, "Fill in your $CASHTAG", "Confirm your $CASHTAG", "$CASHTAG", "$CASHTAG"},
    Wording{PaymentType::kPaypal, "Fill in your PayPal account", "Confirm in your PayPal account", "PayPal", "Email"},
    Wording{PaymentType::kGiftCard, "Fill in your Email", "Confirm your Email", "Email", "Email"},
};

std::string Tips(std::string_view accountWord) {
  return fmt::format(
      "1.Please make sure you have entered the correct {}.The withdrawal will arrive in your account within 7 "
      "bussiness days, please pay attention to your account.\n2.If you have any questions, please send an email to {}",
      accountWord, SDKConfigSetting::Instance().customerMail);
}

}  // namespace

void WithdrawRequestView::Bind(Fields& fields) {
  ENGINE_BIND(fields, backBtn, withdrawBtn, withdrawTypeBtn, typeView, amountText, tipsText, accountInputTitle,
              confirmInputTitle, accountPlaceholder, confirmPlaceholder, withdrawTypeImage, accountInput, confirmInput,
              typePopupView, methodFields, noMethodObj, sendingObj, withdrawTypeItems);
}

void WithdrawRequestView::OnCreate() {
  Instance() = this;
  withdrawTypeBtn->onClick.Add(WhileAlive(&WithdrawRequestView::OnPaymentTypeClicked));
  typeView->onClick.Add(WhileAlive(&WithdrawRequestView::HidePaymentType));
  backBtn->onClick.Add(WhileAlive(&WithdrawRequestView::OnBackClicked));
  withdrawBtn->onClick.Add(WhileAlive(&WithdrawRequestView::OnWithdrawClicked));
}

// Asked in every frame, since the request under way may be that of an earlier form.
void WithdrawRequestView::Update() {
  const bool sending = QBWithdrawRequestController::Inst().IsSending();
  sendingObj->SetActive(sending);
  // OnWithdrawClicked tests the same two conditions for itself, so a change to one place belongs
  // in the other too.
  withdrawBtn->GetNode().Require<CanvasGroup>().grey = sending || !selectPaymentType;
}

void WithdrawRequestView::Show(const WithdrawLimitInfo& option, int type, RequestDelegatePtr delegate) {
  Layout(option);
  withdrawType = type;
  // Held for as long as the form shows this option, since a player may submit again after a
  // failure and each request is given the same delegate.
  requestDelegate = std::move(delegate);
  AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_uidisplay,
                               {"type", type == WithdrawInnerView::TYPE_MONEY ? 1 : 2});
}

bool WithdrawRequestView::IsFor(const WithdrawLimitInfo& option, int type) const {
  // Either tab of the window can be reached from either open kind.
  const bool sameKind =
      WithdrawInnerView::ForFix(type) ? type == withdrawType : !WithdrawInnerView::ForFix(withdrawType);
  // Asset and amount identify the option here; its methods and cost are not compared. A fixed kind
  // matches only itself, two open kinds match each other, and a fixed kind never matches an open
  // one.
  return sameKind && option.costType == withdrawData.costType && option.total == withdrawData.total;
}

void WithdrawRequestView::Layout(const WithdrawLimitInfo& option) {
  withdrawData = option;
  amountText->SetText(WithdrawRules::Amount(option.total));

  // Emptied before the loop, which fills it only while it is empty; otherwise a method from the
  // previous option could stay selected.
  selectPaymentType = nullptr;
  for (const Ref<PaymentTypeItem>& item : withdrawTypeItems) {
    item->SetSelectedAction(WhileAlive(&WithdrawRequestView::OnPaymentTypeSelected));
    // The order of withdrawTypeItems decides the preselection, not that of the option: with items
    // A, B, C and an option that lists C and B, A is hidden and B is selected.
    const bool offered = std::ranges::count(option.paymentTypes, item->GetPaymentType()) > 0;
    item->GetNode().SetActive(offered);
    if (offered && !selectPaymentType) selectPaymentType = item;
  }
  methodFields->SetActive(selectPaymentType != nullptr);
  noMethodObj->SetActive(!selectPaymentType);
  // Called as if the player had chosen it, so that the picture, hints, tips and emptied inputs fit
  // the preselected method.
  if (selectPaymentType) OnPaymentTypeSelected(*selectPaymentType);

  AppsFlyerEventTracker::Track(WithdrawRules::PaidInCash(option) ? "withdraw_cashwithdraw_pageshow"
                                                                 : "withdraw_coinwithdraw_pageshow");
}

// Runs for the preselection and for the player's own choice. Both inputs are cleared, because an
// account typed for one method, such as a $CASHTAG, does not fit another that wants an email.
void WithdrawRequestView::OnPaymentTypeSelected(PaymentTypeItem& item) {
  withdrawTypeImage->SetSprite(item.GetSprite());
  withdrawTypeImage->SetNativeSize();
  for (const Ref<PaymentTypeItem>& each : withdrawTypeItems) each->isOn(each == &item);
  accountInput->SetText({});
  confirmInput->SetText({});
  selectPaymentType = item;

  const auto wording = std::ranges::find(kWordings, item.GetPaymentType(), &Wording::type);
  if (wording != kWordings.end()) {
    accountPlaceholder->SetText(wording->accountHint);
    confirmPlaceholder->SetText(wording->confirmHint);
    accountInputTitle->SetText(wording->title);
    confirmInputTitle->SetText(wording->title);
  }
  HidePaymentType();
  // A method without a row in kWordings is told of an "Email", which agrees with CheckInput: it
  // asks for an email for everything but Cash App.
  tipsText->SetText(Tips(wording != kWordings.end() ? wording->accountWord : "Email"));
}

void WithdrawRequestView::OnPaymentTypeClicked() {
  typeView->GetNode().SetActive(true);
  typeView->GetNode().Require<Image>().SetAlpha(0);
  // Which items are active differs from option to option, so the layout is rebuilt before the
  // height is read; an outdated height would start the slide from the wrong place.
  engine::Layout::Rebuild(*typePopupView);
  // One full height below the resting place at 0: a popup 400 high starts at -400 and slides up.
  // HidePaymentType returns it to the same spot.
  typePopupView->SetAnchoredPosition({0, -typePopupView->Size().y});
  SlidePopup(kPopupShade, 0);
}

void WithdrawRequestView::HidePaymentType() {
  // The view is switched off only on completion, since doing it at once would hide the slide
  // itself.
  SlidePopup(0, -typePopupView->Size().y, [this] { typeView->GetNode().SetActive(false); });
}

void WithdrawRequestView::SlidePopup(float shade, float y, Action then) {
  // A quick close after an open would otherwise leave two tweens pulling the popup in opposite
  // directions.
  popupMotion.Kill();
  popupMotion = Tween::Sequence(*this)
                    .Append(Tween::Fade(typeView->GetNode().Require<Image>(), shade, kPopupSeconds))
                    .Join(Tween::AnchoredMove(*typePopupView, {0, y}, kPopupSeconds))
                    .OnComplete(std::move(then));
}

void WithdrawRequestView::OnBackClicked() { QBWithdrawRequestController::CloseWindow(); }

void WithdrawRequestView::OnWithdrawClicked() {
  QBWithdrawRequestController& controller = QBWithdrawRequestController::Inst();
  // The order matters: CheckInput shows toasts and dereferences selectPaymentType, so it comes
  // last, after a running request and a missing method have been ruled out.
  if (controller.IsSending() || !selectPaymentType || !CheckInput()) return;
  controller.Submit({.option = withdrawData,
                     .withdrawType = withdrawType,
                     .paymentType = selectPaymentType->GetPaymentType(),
                     .account = accountInput->GetText(),
                     .delegate = requestDelegate});
}

// Needs a selected method. The two inputs are compared first, so two empty ones count as equal and
// go on to the method's own check, which asks for the account.
bool WithdrawRequestView::CheckInput() const {
  // Returns false so that it can stand to the right of `||`, where it runs only when the check
  // before it has failed; accepted input shows no toast and tracks nothing.
  const auto refuse = [this](const char* toast, const char* reason) {
    GameToastView::Show(toast);
    TrackWithdrawFail(withdrawData.costType, reason);
    return false;
  };
  const std::string& account = accountInput->GetText();
  if (account != confirmInput->GetText()) {
    return refuse("The two inputs are inconsistent", "The two inputs are inconsistent");
  }
  if (selectPaymentType->GetPaymentType() == PaymentType::kCashApp) {
    return !GameUtils::Trim(account).empty() || refuse("Please enter your $CASHTAG.", "no enter cashtag.");
  }
  return GameUtils::IsEmail(account) || refuse("Please enter your email account.", "no enter email account.");
}

// The number sent is that of the asset, 2 for cash and 1 for the rest, whereas the event in Show
// numbers the kind of window.
void WithdrawRequestView::TrackWithdrawFail(int type, const std::string& msg) {
  AppsFlyerEventTracker::Track(eventGameTrack::withdraw_accountui_submitclick_0,
                               {"type", WithdrawRules::TrackedAsset(type), "reason", msg});
}

}  // namespace Quobin::SDK
