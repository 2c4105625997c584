#pragma once

#include "sdk/framework/events/GameEvent.h"

/// The events of the SDK's bus. What each carries is its struct of the same name in `SDKBus.h`.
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

namespace SDKBus::detail {
struct Wire;
}
namespace test {
struct RawWire;
}

/// The SDK's one global bus. Code sends and listens through `SDKBus`, whose events have named fields; the untyped
/// calls, where values can change places, are left to the bus itself and to the tests that pin what travels.
class GameEventManager : GameEvent {
 private:
  friend struct SDKBus::detail::Wire;
  friend struct test::RawWire;

  static GameEventManager& Inst();

  static void AddEvent(EventKey type, GameEventHandler handler, bool isOnece = false);
  static void Dispatch(EventKey type, EventArgs args = {});
};
