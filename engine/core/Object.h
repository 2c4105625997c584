#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {

/// Whatever has a life that others can watch: nodes, components, and any plain object that hands out callbacks.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] bool IsAlive() const { return m_life != nullptr; }
  [[nodiscard]] Lifetime Life() const { return m_life; }

  /// Binds a lambda to this object: it is dropped with it, so it may capture `this`.
  template <class F>
  requires(!std::is_member_function_pointer_v<F>) [[nodiscard]] Bound<F> WhileAlive(F function) const {
    return {{this, m_life}, std::move(function)};
  }

  /// Binds a member function of this object. Two bindings of the same one are `Callback::SameAs` each other.
  template <class Method, class Self>
  [[nodiscard]] auto WhileAlive(Method Self::*method) {
    auto call = [self = static_cast<Self*>(this),
                 method]<class... Args>(Args&&... args) -> std::invoke_result_t<decltype(method), Self*, Args...> {
      return (self->*method)(std::forward<Args>(args)...);
    };
    auto bound = WhileAlive(std::move(call));
    static_assert(sizeof method <= sizeof bound.binding.method);
    std::memcpy(bound.binding.method.data(), &method, sizeof method);
    return bound;
  }

 protected:
  /// Ends the object's life ahead of its destructor: handles become empty and bound callbacks fall silent.
  void Expire() { m_life.reset(); }

 private:
  std::shared_ptr<const void> m_life = std::make_shared<char>();
};

}  // namespace engine
