#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "sdk/framework/events/EventArgs.h"

/// Takes `const EventArgs&`, or nothing. Made with `WhileAlive(&Class::Method)`, it is the same handler each time and
/// leaves the table with its owner.
using GameEventHandler = engine::Callback<EventArgs&>;

/// A member of any enumeration; equal values of two enumerations are different keys.
class EventKey {
 public:
  template <class E>
  requires std::is_enum_v<E> EventKey(E member)
      : m_enumeration(reinterpret_cast<std::uintptr_t>(&kTag<E>)), m_value(static_cast<int>(member)) {}
  friend auto operator<=>(const EventKey&, const EventKey&) = default;

 private:
  template <class E>
  static constexpr char kTag = 0;

  std::uintptr_t m_enumeration;
  int m_value;
};

/// A table of subscriptions with synchronous, re-entrant dispatch.
class GameEvent {
 public:
  static constexpr std::int16_t SameAsyncEventMax = 10;

  /// A handler that is subscribed already stays as it is.
  void AddEvent(EventKey type, GameEventHandler handler, bool isUseOnce = false, bool isFirst = false);
  /// Calls those who are subscribed now. An exception from one ends the dispatch and reaches the caller, wrapped.
  void DispatchEvent(EventKey type, EventArgs args = {});
  /// Whether `type` has a list of handlers, even an empty one.
  [[nodiscard]] bool HashEvent(EventKey type) const { return mEventDic.contains(type); }
  void RemoveEvent(EventKey type, const GameEventHandler& handler);

  bool IsDispose = false;

 protected:
  struct Subscription {
    GameEventHandler handler;
    bool once;
    /// Tells apart handlers that cannot be compared.
    std::uint64_t id;
  };

  /// Runs one operation; an error in it, or a table that was disposed of, throws with `prefix` before the cause.
  void Attempt(std::string_view prefix, const engine::Action& operation) const;
  [[nodiscard]] std::vector<Subscription> Subscribers(EventKey type) const;
  /// Ends the subscription if it is for one call only.
  void Spend(EventKey type, const Subscription& subscription);

  std::map<EventKey, std::vector<Subscription>> mEventDic;

 private:
  std::uint64_t m_lastId = 0;
};
