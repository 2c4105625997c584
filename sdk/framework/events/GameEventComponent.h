#pragma once

#include <exception>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/framework/events/GameEvent.h"

/// One queued call.
struct GameEventInfo {
  GameEventHandler eventHandler;
  EventArgs args;
};

/// A component with an event table of its own, and a queue for calls that are to be made later.
class GameEventComponent : public engine::Component, public GameEvent {
 public:
  using GameEvent::RemoveEvent;
  void RemoveEvent(EventKey type);
  void RemoveEvent();

  /// Queues a call for each subscriber. An object passed by pointer must last until the call is made.
  void DispatchAsyncEvent(EventKey type, const EventArgs& args = {});
  /// Makes the queued calls, newest first and at most 501 of them.
  void UpdateEvent();

  /// Drops everything; any further operation throws.
  void Dispose();
  [[noreturn]] static void EventHandlerError(const std::exception& error);

 private:
  std::vector<GameEventInfo> mAsyncEventList;
};
