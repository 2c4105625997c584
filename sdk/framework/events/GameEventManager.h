#pragma once

#include "sdk/framework/events/GameEvent.h"

/// The events of the SDK's bus, each with its arguments.
enum class eventType {
  AccountChange = 1,         ///< coins, cash, the coins' worth in cash
  ServerTime,                ///< the login reply's time, as text
  LoginABServer,             ///< the configuration login and the withdraw limits have both answered
  ShowLoading,               ///< whether to show; when showing, perhaps the seconds
  EventTracker,              ///< name, "event_id", 404, "event_info", JSON text
  AppsFlyerEvent,            ///< name, `StringMap` of parameters
  LUCKY_SLOT,                ///< prop id, amount
  CoinWithdrawListChanged,   ///< none
  MoneyWithdrawListChanged,  ///< none
  ApplicationFront,          ///< none
  ShareSuccess,              ///< none
  FragmentUpdate,            ///< none
  ViewUpdate,                ///< the live `ViewRegistry`
};

/// The SDK's one global bus.
class GameEventManager : public GameEvent {
 public:
  static GameEventManager& Inst();

  static void AddEvent(EventKey type, GameEventHandler handler, bool isOnece = false);
  static void Dispatch(EventKey type, EventArgs args = {});
};
