#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Whom a callback belongs to and, for a member function, which one it is.
struct Binding {
  const void* owner = nullptr;
  Lifetime life;
  std::array<std::byte, 2 * sizeof(void*)> method{};

  [[nodiscard]] bool Expired() const { return owner && life.expired(); }
  [[nodiscard]] bool SameMethod(const Binding& other) const {
    return method != decltype(method){} && method == other.method && owner == other.owner && !Expired() &&
           !other.Expired();
  }
};

/// A function that does nothing once its owner is gone; made by `Object::WhileAlive`.
template <class F>
struct Bound {
  Binding binding;
  mutable F function;

  template <class... Args>
  requires std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>
  void operator()(Args&&... args) const {
    if (binding.Expired()) return;
    if constexpr (std::is_invocable_v<F&, Args...>) {
      function(std::forward<Args>(args)...);
    } else {
      function();
    }
  }
};

/// An optional callback without a result. Calling one that is empty, or whose owner is gone, does nothing.
/// A function that takes no arguments fits every callback.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<F, Callback> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
      Callback(F function) {
    if constexpr (requires { function.binding; }) m_binding = function.binding;
    if constexpr (std::is_invocable_v<F&, Args...>) {
      m_function = std::move(function);
    } else {
      m_function = [inner = std::move(function)](Args...) mutable { inner(); };
    }
  }

  explicit operator bool() const { return m_function && !m_binding.Expired(); }

  void operator()(Args... args) const {
    // Runs a copy, since a callback may replace or clear the field that holds it.
    if (const auto running = m_function) running(std::forward<Args>(args)...);
  }

  /// True when both are the same member function of the same living object. Lambdas never compare equal.
  [[nodiscard]] bool SameAs(const Callback& other) const { return m_binding.SameMethod(other.m_binding); }

 private:
  std::function<void(Args...)> m_function;
  Binding m_binding;
};

using Action = Callback<>;

/// A list of callbacks, called in the order they were added. Those whose owner is gone leave it by themselves.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(m_listeners, [](const auto& listed) { return !listed; });
    if (listener) m_listeners.push_back(std::move(listener));
  }
  void Remove(const Callback<Args...>& listener) {
    std::erase_if(m_listeners, [&](const auto& listed) { return listed.SameAs(listener); });
  }
  void Clear() { m_listeners.clear(); }
  [[nodiscard]] bool Empty() const { return m_listeners.empty(); }

  /// Calls the listeners that are listed now; they may change the list meanwhile.
  void operator()(Args... args) const {
    for (const auto& listener : std::vector(m_listeners)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> m_listeners;
};

}  // namespace engine
