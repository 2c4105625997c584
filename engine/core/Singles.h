#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {
namespace detail {

template <class T>
inline constexpr char kSingleKey = 0;

/// For the worker's thread: from then on, asking for a single there throws.
void RefuseSinglesOnThisThread();
void* FindSingle(const void* key);
void* AddSingle(const void* key, std::shared_ptr<void> single);
void DropSingle(const void* key);

}  // namespace detail

// What would be a global or a static member lives here instead: one object a type, owned by the current `Runtime` and
// destroyed with it, latest first.

/// The runtime's `T`, or null when there is none yet.
template <class T>
[[nodiscard]] T* FindSingle() {
  return static_cast<T*>(detail::FindSingle(&detail::kSingleKey<T>));
}

/// Makes `single` the runtime's `T`, in place of an earlier one. `T` may be an interface.
template <class T>
T& SetSingle(std::shared_ptr<T> single) {
  return *static_cast<T*>(detail::AddSingle(&detail::kSingleKey<T>, std::move(single)));
}

/// The runtime's `T`, made on first use.
template <class T>
T& Single() {
  T* found = FindSingle<T>();
  return found ? *found : SetSingle(std::make_shared<T>());
}

/// Forgets the runtime's `T`; the object itself lasts to the end of the frame.
template <class T>
void DropSingle() {
  detail::DropSingle(&detail::kSingleKey<T>);
}

/// The slot for the one instance of a class that something else owns: `Instance<Game>() = this`.
template <class T>
[[nodiscard]] Ref<T>& Instance() {
  return Single<Ref<T>>();
}

}  // namespace engine
