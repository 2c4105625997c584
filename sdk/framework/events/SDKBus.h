#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/framework/events/GameEventManager.h"
#include "sdk/framework/util/Money.h"
#include "sdk/framework/view/ViewRegistry.h"

// The SDK's bus, one struct an event. A send names its values (`Send(ShowLoading{.show = true, .seconds = 10})`), and
// a listener takes the struct or nothing. Underneath, each struct is packed into the same `EventArgs` on the same
// `GameEventManager`, so the order of listeners, once marks, cancelling and failures stay those of the untyped bus.
namespace SDKBus {

/// The balances have changed.
struct AccountChange {
  static constexpr eventType kType = eventType::AccountChange;
  Quobin::SDK::Money coins, cash;
  /// The coins' worth in cash at the configured rate.
  Quobin::SDK::Money coinsInCash;

  [[nodiscard]] EventArgs Pack() const;
  [[nodiscard]] static AccountChange Unpack(const EventArgs& args);
};

/// The login reply's time, as the server wrote it.
struct ServerTime {
  static constexpr eventType kType = eventType::ServerTime;
  std::string time;

  [[nodiscard]] EventArgs Pack() const;
  [[nodiscard]] static ServerTime Unpack(const EventArgs& args);
};

/// An event that carries nothing.
template <eventType T>
struct Signal {
  static constexpr eventType kType = T;
};

/// The configuration login and the withdraw limits have both answered.
using LoginABServer = Signal<eventType::LoginABServer>;

/// The loading overlay, up or down.
struct ShowLoading {
  static constexpr eventType kType = eventType::ShowLoading;
  bool show = false;
  /// How long it may stay up, in whole seconds; the overlay has its own default. Left off the wire when empty.
  std::optional<int> seconds;

  [[nodiscard]] EventArgs Pack() const;
  /// Throws when the flag or the seconds do not read as such.
  [[nodiscard]] static ShowLoading Unpack(const EventArgs& args);
};

/// An event for the trackers. On the wire each value but the name follows its key.
struct EventTracker {
  static constexpr eventType kType = eventType::EventTracker;
  static constexpr const char* kIdKey = "event_id";
  static constexpr const char* kInfoKey = "event_info";
  std::string name;
  int id = 0;
  /// JSON text.
  std::string info;

  [[nodiscard]] EventArgs Pack() const;
  /// Throws when the id is no whole number.
  [[nodiscard]] static EventTracker Unpack(const EventArgs& args);
};

/// A tracked event, for the attribution service.
struct AppsFlyerEvent {
  static constexpr eventType kType = eventType::AppsFlyerEvent;
  std::string name;
  /// Null when there are none; they last as long as the dispatch.
  const engine::StringMap* parameters = nullptr;

  [[nodiscard]] EventArgs Pack() const;
  [[nodiscard]] static AppsFlyerEvent Unpack(const EventArgs& args);
};

/// The prop and the amount of a prop award. A sender holds either as a number or as its text; both are read as whole
/// numbers the way the host has always read them: a fraction is cut off, and what is no number is 0.
struct PropId {
  explicit PropId(const EventArg& given) : value(given.ToInt()) {}
  int value;
};
struct PropAmount {
  explicit PropAmount(const EventArg& given) : value(given.ToInt()) {}
  int value;
};

/// A prop award for the host.
struct LUCKY_SLOT {
  static constexpr eventType kType = eventType::LUCKY_SLOT;
  PropId id;
  PropAmount amount;

  [[nodiscard]] EventArgs Pack() const;
  [[nodiscard]] static LUCKY_SLOT Unpack(const EventArgs& args);
};

using CoinWithdrawListChanged = Signal<eventType::CoinWithdrawListChanged>;
using MoneyWithdrawListChanged = Signal<eventType::MoneyWithdrawListChanged>;
/// The app is back in front.
using ApplicationFront = Signal<eventType::ApplicationFront>;
/// A share has gone out.
using ShareSuccess = Signal<eventType::ShareSuccess>;
/// The prize-piece page has closed.
using FragmentUpdate = Signal<eventType::FragmentUpdate>;

/// A view has opened or gone.
struct ViewUpdate {
  static constexpr eventType kType = eventType::ViewUpdate;
  /// The live registry of the open views itself, not a copy.
  const Quobin::SDK::View::ViewRegistry* views = nullptr;

  [[nodiscard]] EventArgs Pack() const;
  [[nodiscard]] static ViewUpdate Unpack(const EventArgs& args);
};

/// One of the events above.
template <class E>
concept Event = std::same_as<std::remove_cv_t<decltype(E::kType)>, eventType>;

namespace detail {

/// The one way to the untyped calls of the bus.
struct Wire {
  static void Dispatch(eventType type, EventArgs args) { GameEventManager::Dispatch(type, std::move(args)); }
  static void AddEvent(eventType type, GameEventHandler handler) {
    GameEventManager::AddEvent(type, std::move(handler));
  }
};

/// An event without values travels as an empty list.
template <Event E>
EventArgs Pack(const E& event) {
  if constexpr (std::is_empty_v<E>) {
    return {};
  } else {
    return event.Pack();
  }
}

template <Event E>
E Unpack(const EventArgs& args) {
  if constexpr (std::is_empty_v<E>) {
    return {};
  } else {
    return E::Unpack(args);
  }
}

}  // namespace detail

/// Whether `Listen<E>` takes this listener: one that takes the event, or one that takes nothing.
template <class E, class F>
concept Hears = Event<E> &&(std::is_invocable_v<F&> || std::is_invocable_v<F&, const E&>);

/// Dispatches the event on the SDK's bus.
template <Event E>
void Send(const E& event) {
  detail::Wire::Dispatch(E::kType, detail::Pack(event));
}

/// Subscribes to `E` on the SDK's bus for the run. Made with `WhileAlive(&Class::Method)`, the listener is the same
/// subscription each time and leaves with its owner, as on the untyped bus.
template <class E, class F>
requires Hears<E, F>
void Listen(F listener) {
  engine::Binding binding;
  if constexpr (requires { listener.binding; }) binding = listener.binding;
  auto hear = [listener = std::move(listener)](EventArgs& args) mutable {
    if constexpr (std::is_invocable_v<F&>) {
      listener();
    } else {
      listener(detail::Unpack<E>(args));
    }
  };
  detail::Wire::AddEvent(E::kType, engine::Bound<decltype(hear)>{std::move(binding), std::move(hear)});
}

}  // namespace SDKBus
