#pragma once

#include "engine/Engine.h"

/// The two balances as buttons that open the withdraw window, for a host to place in a screen of its own before the
/// login: `<Include src="QBViews/QBBalanceView"/>`.
class QBBalanceView : public engine::Component {
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnLoginSuccess();
  void OnAccountChange();
  void OnMoneyClicked();
  void OnCoinClicked();

  engine::Ref<engine::Node> moneyObj, coinObj, moneyEnter, coinEnter;
  engine::Ref<engine::Text> moneyAmount, coinAmount;
};
