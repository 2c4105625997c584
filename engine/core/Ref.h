#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/TypeName.h"

namespace engine {

/// A weak view of an object's life: expired once the object has been destroyed.
using Lifetime = std::weak_ptr<const void>;

[[noreturn]] void ThrowEmptyRef(std::string_view type);

/// A weak handle to an `Object`. It is empty once its target is destroyed, and it converts to a pointer that is then
/// null. Going through an empty handle throws, which ends the running callback with an error in the log.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target), m_life(target ? target->Life() : Lifetime{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  [[nodiscard]] T* Get() const { return m_life.expired() ? nullptr : m_target; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (m_life.expired()) ThrowEmptyRef(TypeName<T>());
    return *m_target;
  }

 private:
  T* m_target = nullptr;
  Lifetime m_life;
};

}  // namespace engine
