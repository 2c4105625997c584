#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/framework/events/GameEventManager.h"
#include "sdk/framework/view/ViewRegistry.h"

// The typed edges of the SDK's bus. What each `eventType` carries, and in which order, is declared here once; a send or
// a listener that differs from it in number, kind or order does not compile. Underneath, the values travel as the same
// `EventArgs` on the same `GameEventManager`, so the order of listeners, once marks, cancelling, failures and the
// untyped `GameEventManager::Dispatch` and `AddEvent` stay as they are.
namespace SDKBus {

/// The balances of `AccountChange`, coins first. Each is a kind of its own, so that they cannot change places.
struct CoinBalance {
  double value = 0;
};
struct CashBalance {
  double value = 0;
};
/// The coins' worth in cash at the configured rate.
struct CoinsInCash {
  double value = 0;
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

/// The values an event carries, in order. Only the last may be optional; it is left out when it is empty.
template <class... Ts>
struct Values {};

/// What each event carries. An event that is declared nowhere can be neither sent nor heard.
template <eventType>
struct Carries;

// clang-format off
template <> struct Carries<eventType::AccountChange> : Values<CoinBalance, CashBalance, CoinsInCash> {};
/// The login reply's time, as the server wrote it.
template <> struct Carries<eventType::ServerTime> : Values<std::string> {};
/// The configuration login and the withdraw limits have both answered.
template <> struct Carries<eventType::LoginABServer> : Values<> {};
/// Whether to show, and for how many whole seconds; the overlay has its own default.
template <> struct Carries<eventType::ShowLoading> : Values<bool, std::optional<int>> {};
/// The tracked name, then the key "event_id" and its number, then the key "event_info" and its JSON text.
template <> struct Carries<eventType::EventTracker> : Values<std::string, std::string, int, std::string, std::string> {};
/// The tracked name, and its parameters when there are any. They last as long as the dispatch.
template <> struct Carries<eventType::AppsFlyerEvent> : Values<std::string, const engine::StringMap*> {};
/// A prop award for the host.
template <> struct Carries<eventType::LUCKY_SLOT> : Values<PropId, PropAmount> {};
template <> struct Carries<eventType::CoinWithdrawListChanged> : Values<> {};
template <> struct Carries<eventType::MoneyWithdrawListChanged> : Values<> {};
/// The app is back in front.
template <> struct Carries<eventType::ApplicationFront> : Values<> {};
/// A share has gone out.
template <> struct Carries<eventType::ShareSuccess> : Values<> {};
/// The prize-piece page has closed.
template <> struct Carries<eventType::FragmentUpdate> : Values<> {};
/// The live registry of the open views itself, not a copy.
template <> struct Carries<eventType::ViewUpdate> : Values<const Quobin::SDK::View::ViewRegistry*> {};
// clang-format on

namespace detail {

template <class... Ts>
Values<Ts...> ValuesOf(Values<Ts...>);

template <eventType E>
using Declared = decltype(ValuesOf(Carries<E>{}));

template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;

template <class T>
struct Unwrapped {
  using type = T;
};
template <class T>
struct Unwrapped<std::optional<T>> {
  using type = T;
};

/// A flag or a whole number as the overlay and the tracker read them: anything else is an error.
[[nodiscard]] bool Flag(const EventArg& value);
[[nodiscard]] int WholeNumber(const EventArg& value);

/// How a value becomes an argument of the bus, and is read back from one.
template <class T>
struct Travel;
template <>
struct Travel<bool> {
  static EventArg Out(bool value) { return value; }
  static bool In(const EventArg& value) { return Flag(value); }
};
template <>
struct Travel<int> {
  static EventArg Out(int value) { return value; }
  static int In(const EventArg& value) { return WholeNumber(value); }
};
template <>
struct Travel<std::string> {
  static EventArg Out(const std::string& value) { return value; }
  static std::string In(const EventArg& value) { return value.Text(); }
};
template <class T>
requires std::is_same_v<T, CoinBalance> || std::is_same_v<T, CashBalance> || std::is_same_v<T, CoinsInCash>
struct Travel<T> {
  static EventArg Out(T value) { return value.value; }
  static T In(const EventArg& value) { return {value.ToDouble()}; }
};
template <class T>
requires std::is_same_v<T, PropId> || std::is_same_v<T, PropAmount>
struct Travel<T> {
  static EventArg Out(T value) { return value.value; }
  static T In(const EventArg& value) { return T(value); }
};
template <class T>
struct Travel<const T*> {
  static EventArg Out(const T* value) { return value; }
  static const T* In(const EventArg& value) { return value.As<T>(); }
};

/// A number or a flag must be given as itself: neither turns silently into the other.
template <class V, class T>
concept Fits = std::is_convertible_v<V, T> &&
    (!std::is_arithmetic_v<typename Unwrapped<T>::type> ||
     std::is_same_v<std::remove_cvref_t<V>, typename Unwrapped<T>::type> || std::is_same_v<std::remove_cvref_t<V>, T> ||
     std::is_same_v<std::remove_cvref_t<V>, std::nullopt_t>);

template <class D, class... Vs>
inline constexpr bool kSends = false;
template <class... Ts, class... Vs>
requires(sizeof...(Ts) == sizeof...(Vs)) inline constexpr bool kSends<Values<Ts...>, Vs...> = (Fits<Vs, Ts> && ...);

/// Stands for a number or a flag when a listener is tried: it turns into that kind alone, so that a listener cannot
/// take the one for the other.
template <class T>
struct Exactly {
  operator T() const;
  template <class U>
  operator U() const = delete;
};
template <class T>
using Probe = std::conditional_t<std::is_arithmetic_v<T>, Exactly<T>, T&>;

template <class F, class D>
inline constexpr bool kHears = false;
template <class F, class... Ts>
inline constexpr bool kHears<F, Values<Ts...>> = std::is_invocable_v<F&> || std::is_invocable_v<F&, Probe<Ts>...>;

template <class T, class V>
void Put(std::vector<EventArg>& packed, V&& value) {
  const T given(std::forward<V>(value));
  if constexpr (kOptional<T>) {
    if (given) packed.push_back(Travel<typename T::value_type>::Out(*given));
  } else {
    packed.push_back(Travel<T>::Out(given));
  }
}

/// A value left out in the middle would move those after it.
template <class... Ts>
consteval bool OnlyTheLastIsOptional() {
  const bool optional[] = {kOptional<Ts>..., false};
  for (std::size_t i = 0; i + 2 < std::size(optional); ++i) {
    if (optional[i]) return false;
  }
  return true;
}

template <class... Ts, class... Vs>
EventArgs Pack(Values<Ts...>, Vs&&... values) {
  static_assert(OnlyTheLastIsOptional<Ts...>(), "only the last value of an event may be optional");
  std::vector<EventArg> packed;
  packed.reserve(sizeof...(Ts));
  (Put<Ts>(packed, std::forward<Vs>(values)), ...);
  return EventArgs(std::move(packed));
}

template <class T>
T Take(const EventArgs& args, std::size_t index) {
  if constexpr (kOptional<T>) {
    return index < args.size() ? T(Travel<typename T::value_type>::In(args[index])) : T();
  } else {
    return Travel<T>::In(args[index]);
  }
}

template <class... Ts>
std::tuple<Ts...> Unpack(Values<Ts...>, const EventArgs& args) {
  // Braces read the values from first to last, so the first that does not fit is the one reported.
  return [&]<std::size_t... I>(std::index_sequence<I...>) { return std::tuple<Ts...>{Take<Ts>(args, I)...}; }
  (std::index_sequence_for<Ts...>{});
}

}  // namespace detail

/// Whether `Send<E>` takes these values.
template <eventType E, class... Vs>
concept Sends = detail::kSends<detail::Declared<E>, Vs...>;

/// Whether `Listen<E>` takes this listener: one that takes the declared values, or one that takes none.
template <eventType E, class F>
concept Hears = detail::kHears<F, detail::Declared<E>>;

/// Dispatches `E` on the SDK's bus with its declared values.
template <eventType E, class... Vs>
requires Sends<E, Vs...>
void Send(Vs&&... values) {
  GameEventManager::Dispatch(E, detail::Pack(detail::Declared<E>{}, std::forward<Vs>(values)...));
}

/// Subscribes to `E` on the SDK's bus for the run. Made with `WhileAlive(&Class::Method)`, the listener is the same
/// subscription each time and leaves with its owner, as on the untyped bus.
template <eventType E, class F>
requires Hears<E, F>
void Listen(F listener) {
  engine::Binding binding;
  if constexpr (requires { listener.binding; }) binding = listener.binding;
  auto hear = [listener = std::move(listener)](EventArgs& args) mutable {
    if constexpr (std::is_invocable_v<F&>) {
      listener();
    } else {
      std::apply(listener, detail::Unpack(detail::Declared<E>{}, args));
    }
  };
  GameEventManager::AddEvent(E, engine::Bound<decltype(hear)>{std::move(binding), std::move(hear)});
}

}  // namespace SDKBus
