#pragma once

#include "sdk/withdraw/WithdrawRequestView.h"

namespace Quobin::SDK {

class BalancePanel;
class CoinPanel;
class ConditionPanel;
class HistoryPanel;
class MoneyPanel;

/// The content of the withdraw window: it picks the panel for the kind and for the lists that the server offers.
class WithdrawInnerView : public engine::Component {
 public:
  /// The kinds of withdrawal, `tixianleixing` on the wire. The first two draw on a balance. All others are "fixed":
  /// they pay out a prize, and one that is not named here is a gift card like `TYPE_SMALL_OTHER`.
  static constexpr int TYPE_MONEY = 0;
  static constexpr int TYPE_COIN = 1;
  static constexpr int TYPE_SMALL = 2;         ///< The three-day gift.
  static constexpr int TYPE_SMALL_REPEAT = 3;  ///< The reward for invites.
  static constexpr int TYPE_SMALL_OTHER = 4;   ///< A gift card, of the amount that the caller gives.
  static constexpr int TYPE_NOVICE = 5;        ///< The new user's withdrawal.

  [[nodiscard]] static constexpr bool ForFix(int type) { return static_cast<unsigned>(type) > TYPE_COIN; }

  /// Empty while the window is closed.
  static engine::Ref<WithdrawInnerView>& Instance() { return engine::Instance<WithdrawInnerView>(); }

  /// Starts afresh, also in a window that is open already.
  void Show(int type, float amount, RequestDelegatePtr delegate);
  static void ShowWithdrawList(float amount);
  /// Closes the form and the window.
  static void Remove();

  [[nodiscard]] static int GetWithdrawType() { return Instance()->balanceType; }
  /// The host's delegate, wrapped so that a prize's window closes once the prize is taken.
  [[nodiscard]] RequestDelegatePtr GetRequestDelegate() const;

  static void MailSupport(const std::string& body);
  static void ToastUnlessFetched(bool success);

  engine::Ref<HistoryPanel> historyPanel;
  engine::Ref<ConditionPanel> conditionPanel;

 private:
  class PanelDelegateImp;
  class WithdrawDelegateImp;

  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnContactClicked();
  void ChoosePanel(float amount);

  engine::Ref<MoneyPanel> moneyPanel;
  engine::Ref<CoinPanel> coinPanel;
  engine::Ref<BalancePanel> balancePanel;
  engine::Ref<engine::Text> withdrawTxt, moneyTxt, coinTxt;
  engine::Ref<engine::Button> contactBtn, cancelBtn;

  RequestDelegatePtr requestDelegate;
  int balanceType = TYPE_MONEY;
  bool didHide = false;
  /// Counts the calls of `Show`, so that the reply to an earlier one leaves the window alone.
  int openings = 0;
};

}  // namespace Quobin::SDK
