#pragma once

#include "sdk/framework/events/GameEventManager.h"

namespace test {

/// The untyped calls of the SDK's bus, for tests that feed it what no event can carry, or see what travels.
struct RawWire {
  static void Dispatch(eventType type, EventArgs args = {}) { GameEventManager::Dispatch(type, std::move(args)); }
  static void AddEvent(eventType type, GameEventHandler handler) {
    GameEventManager::AddEvent(type, std::move(handler));
  }
};

}  // namespace test
