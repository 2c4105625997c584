/*
 * Runs the content of the withdraw window from opening to closing. Show resets the state and hides
 * the panels; a prize then goes straight to its panel, while a balance kind first waits for the
 * lists to be fetched. ShowWithdrawList checks that the window is still wanted, and ChoosePanel
 * picks the panel by the kind and by the lists in LoginUserInfo. Two nested delegates close the
 * window again, one when a main panel is hidden and one when a prize has been paid out.
 */
#include "sdk/withdraw/WithdrawInnerView.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/core/Core.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/withdraw/BalancePanel.h"
#include "sdk/withdraw/CoinPanel.h"
#include "sdk/withdraw/ConditionPanel.h"
#include "sdk/withdraw/HistoryPanel.h"
#include "sdk/withdraw/MoneyPanel.h"
#include "sdk/withdraw/QBWithdrawController.h"
#include "sdk/withdraw/QBWithdrawRequestController.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

void TrackDisplay(int type) {
  AppsFlyerEventTracker::Track(eventGameTrack::withdraw_withdrawui_uidisplay, {"type", type});
}

void GiveUp() {
  WithdrawInnerView::ToastUnlessFetched(false);
  QBWithdrawController::CloseWindow();
}

}  // namespace

class WithdrawInnerView::PanelDelegateImp final : public KJPannelDelgate {
  void DidShow() override {}
  // didHide is set before the closing, so that a ShowWithdrawList call that still comes in picks
  // no panel.
  void DidHide() override {
    Instance()->didHide = true;
    QBWithdrawController::CloseWindow();
  }
};

// Passes a request's notices on to the host and keeps the kind that the window had when the
// wrapper was made. It shares ownership of the host's delegate, so a reply can still be told after
// the window is gone.
class WithdrawInnerView::WithdrawDelegateImp final : public WithdrawRequestView::RequestDelegate {
 public:
  WithdrawDelegateImp(RequestDelegatePtr host, int type) : m_host(std::move(host)), m_type(type) {}

 private:
  void OnBegin() override {
    if (m_host) m_host->OnBegin();
  }
  // The host is guarded so that its exception cannot skip the closing. Instance is tested before
  // GetWithdrawType, which dereferences it. If a reply for kind 4 comes when the window has been
  // reopened for kind 0, the kinds differ and the window stays.
  void OnSuccess() override {
    if (m_host) Guarded([this] { m_host->OnSuccess(); });
    // By the time of a late reply the window may be showing something else.
    if (ForFix(m_type) && Instance() && GetWithdrawType() == m_type) QBWithdrawController::CloseWindow();
  }
  void OnFailed(const std::string& errMsg) override {
    if (m_host) m_host->OnFailed(errMsg);
  }

  RequestDelegatePtr m_host;
  int m_type;
};

void WithdrawInnerView::Bind(Fields& fields) {
  ENGINE_BIND(fields, moneyPanel, coinPanel, balancePanel, historyPanel, conditionPanel, withdrawTxt, moneyTxt, coinTxt,
              contactBtn, cancelBtn);
}

void WithdrawInnerView::OnCreate() {
  Instance() = this;
  // Hiding one of these three closes the window. The history and condition panels get no such
  // delegate here, as they open on top of another panel's content.
  moneyPanel->pannelDelgate = coinPanel->pannelDelgate = balancePanel->pannelDelgate =
      std::make_shared<PanelDelegateImp>();
  contactBtn->onClick.Add(WhileAlive(&WithdrawInnerView::OnContactClicked));
  cancelBtn->onClick.Add(&QBWithdrawController::CloseWindow);

  const std::string disclaimer = fmt::format(
      "All tasks, and rewards given by {0} App are not affiliated with Apple Inc. and are solely sponsored by {0} App.",
      Application::Inst().productName);
  for (const Ref<Text>& text : {withdrawTxt, moneyTxt, coinTxt}) text->SetText(disclaimer);
}

void WithdrawInnerView::Show(int type, float amount, RequestDelegatePtr delegate) {
  requestDelegate = std::move(delegate);
  didHide = false;
  balanceType = type;
  // If Show runs twice, the first fetch holds 1 while openings is 2, so its reply is ignored and
  // only the second one picks a panel.
  const int opening = ++openings;
  // The list's type is spelled out because the panels are references to different classes, from
  // which no common type could be deduced.
  for (BasePanel* panel :
       std::initializer_list<BasePanel*>{moneyPanel, coinPanel, balancePanel, historyPanel, conditionPanel}) {
    panel->GetNode().SetActive(false);
  }
  // The cancel button is the way out while the lists load; ChoosePanel hides it once there is a
  // panel to show.
  cancelBtn->GetNode().SetActive(true);

  // A prize needs no fetch here: MoneyPanel takes its options from what LoginUserInfo already
  // holds, or builds a gift card.
  if (ForFix(type)) {
    ShowWithdrawList(amount);
    return;
  }
  QBWithdrawController::FetchLists(WhileAlive([this, opening, amount](bool success) {
    if (opening != openings) return;
    success ? ShowWithdrawList(amount) : GiveUp();
  }));
}

void WithdrawInnerView::ShowWithdrawList(float amount) {
  if (Instance() && !Instance()->didHide) Instance()->ChoosePanel(amount);
}

// A fixed kind is tested first, whatever lists exist. With both lists the combined panel opens on
// the requested asset, with one list that asset's own panel opens even if the other was asked for,
// and with neither the window closes with an error toast.
void WithdrawInnerView::ChoosePanel(float amount) {
  cancelBtn->GetNode().SetActive(false);
  // This tests whether a list was delivered, not whether it has entries: an empty list still
  // counts.
  const bool money = LoginUserInfo::moneyWithdrawDatas().has_value();
  const bool coins = LoginUserInfo::coinWithdrawDatas().has_value();
  if (ForFix(balanceType)) {
    moneyPanel->ShowForFix(balanceType, amount);
  } else if (money && coins) {
    balancePanel->type = balanceType;
    balancePanel->Show();
    TrackDisplay(balanceType == TYPE_MONEY ? 1 : 2);
  } else if (coins) {
    coinPanel->Show();
    TrackDisplay(1);
  } else if (money) {
    // The zeros clear a prize mode left from an earlier opening, which a plain Show would repeat.
    moneyPanel->ShowForFix(0, 0);
    TrackDisplay(2);
  } else {
    GiveUp();
  }
}

void WithdrawInnerView::Remove() {
  QBWithdrawRequestController::CloseWindow();
  QBWithdrawController::CloseWindow();
}

RequestDelegatePtr WithdrawInnerView::GetRequestDelegate() const {
  return std::make_shared<WithdrawDelegateImp>(requestDelegate, balanceType);
}

void WithdrawInnerView::OnContactClicked() {
  AppsFlyerEventTracker::Track(eventGameTrack::contactUs_button);
  MailSupport({});
}

void WithdrawInnerView::MailSupport(const std::string& body) {
  const Application& app = Application::Inst();
  // The second argument joins name and version: a product Demo at version 1.2 gives Demo_v1.2.
  PhoneInfoWrapper::sendMail(SDKConfigSetting::Instance().customerMail, app.productName + "_v" + app.version, body);
}

void WithdrawInnerView::ToastUnlessFetched(bool success) {
  if (!success) GameToastView::Show("Network error,please try again later.");
}

}  // namespace Quobin::SDK
