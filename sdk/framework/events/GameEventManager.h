#pragma once

#include "sdk/framework/events/GameEvent.h"

/// The events of the SDK's bus. What each carries is declared once, in `SDKBus.h`, with the typed send and listen.
enum class eventType {
  AccountChange = 1,
  ServerTime,
  LoginABServer,
  ShowLoading,
  EventTracker,
  AppsFlyerEvent,
  LUCKY_SLOT,
  CoinWithdrawListChanged,
  MoneyWithdrawListChanged,
  ApplicationFront,
  ShareSuccess,
  FragmentUpdate,
  ViewUpdate,
};

/// The SDK's one global bus. Code sends and listens through `SDKBus`; these untyped calls are the bus itself.
class GameEventManager : public GameEvent {
 public:
  static GameEventManager& Inst();

  static void AddEvent(EventKey type, GameEventHandler handler, bool isOnece = false);
  static void Dispatch(EventKey type, EventArgs args = {});
};
