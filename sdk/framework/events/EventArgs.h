#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/storage/OrderedMap.h"

namespace engine {
class Node;
}

/// As the first argument of a dispatch, ends it after the handler that has set the flag.
class IGameEventArgs {
 public:
  [[nodiscard]] virtual bool IsCancelDefaultAction() const = 0;

 protected:
  ~IGameEventArgs() = default;
};

/// One argument of an event. Flags, numbers and texts are read back by their text, so that a sender may pass any of
/// them for a number.
class EventArg {
 public:
  EventArg() = default;
  EventArg(bool value) : m_text(value ? "true" : "false") {}
  EventArg(std::integral auto value) : m_text(std::to_string(value)) {}
  EventArg(float value);
  EventArg(double value);
  EventArg(const char* text) : m_text(text) {}
  EventArg(std::string_view text) : m_text(text) {}
  EventArg(std::string text) : m_text(std::move(text)) {}
  EventArg(engine::StringMap map);
  EventArg(engine::Node& node);
  /// Any other object, which must outlive the dispatch.
  template <class T>
  requires std::is_class_v<T> &&(!std::same_as<T, engine::Node>)EventArg(const T* object) : m_object(object) {
    if constexpr (std::derived_from<T, IGameEventArgs>) m_canceller = object;
  }
  EventArg(const engine::Node*) = delete;

  [[nodiscard]] const std::string& Text() const { return m_text; }
  [[nodiscard]] bool ToBool() const { return m_text == "true"; }
  /// `fallback` when the argument is missing, no number or out of range. A fraction is cut off.
  [[nodiscard]] int ToInt(int fallback = 0) const;
  [[nodiscard]] double ToDouble(double fallback = 0) const;
  [[nodiscard]] engine::Ref<engine::Node> ToNode() const;
  /// The map or the object that was passed; null when it is no `T`.
  template <class T>
  [[nodiscard]] const T* As() const {
    const auto* pointer = std::any_cast<const T*>(&m_object);
    return pointer ? *pointer : std::any_cast<T>(&m_object);
  }
  [[nodiscard]] bool CancelsDispatch() const { return m_canceller && m_canceller->IsCancelDefaultAction(); }

 private:
  std::string m_text;
  std::any m_object;
  const IGameEventArgs* m_canceller = nullptr;
};

class EventArgs {
 public:
  EventArgs() = default;
  EventArgs(std::initializer_list<EventArg> values) : m_values(values) {}
  explicit EventArgs(std::vector<EventArg> values) : m_values(std::move(values)) {}

  [[nodiscard]] std::size_t size() const { return m_values.size(); }
  /// An argument that was not passed reads as empty.
  [[nodiscard]] const EventArg& operator[](std::size_t index) const;
  /// Changes an argument for the handlers that follow.
  void Set(std::size_t index, EventArg value) { m_values.at(index) = std::move(value); }

 private:
  std::vector<EventArg> m_values;
};
