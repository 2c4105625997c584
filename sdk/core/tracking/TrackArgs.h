#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/OrderedMap.h"

namespace Quobin::SDK {

/// A key or a value of a tracked event, as its text. `nullptr` and an empty optional have none.
struct TrackArg {
  TrackArg(std::nullptr_t) {}
  TrackArg(const char* value) : text(value) {}
  TrackArg(std::string_view value) : text(value) {}
  TrackArg(std::string value) : text(std::move(value)) {}
  TrackArg(std::same_as<bool> auto value) : text(value ? "true" : "false") {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) TrackArg(T value) : text(std::to_string(value)) {}
  TrackArg(float value);
  TrackArg(double value);
  TrackArg(engine::NamedEnum auto member) : text(engine::EnumName(member)) {}
  template <class T>
  TrackArg(const std::optional<T>& value) : text(value ? TrackArg(*value).text : std::nullopt) {}

  std::optional<std::string> text;
};

/// The parameters of a tracked event: keys and values in turn (`{"result", 0, "reason", why}`), a ready map, or none at
/// all (`std::nullopt`). No items make an empty map.
class TrackArgs {
 public:
  TrackArgs() = default;
  TrackArgs(std::initializer_list<TrackArg> items) : m_items(items) {}
  TrackArgs(engine::StringMap map) : m_map(std::move(map)) {}
  TrackArgs(std::optional<engine::StringMap> map) : m_map(std::move(map)), m_none(!m_map) {}

  /// Appends a pair.
  TrackArgs& Add(TrackArg key, TrackArg value);
  /// Keys and values count one each, and so does a ready map.
  [[nodiscard]] std::size_t size() const { return m_map ? 1 : m_items.size(); }

  /// False for an odd number of items other than one.
  [[nodiscard]] bool IsWellFormed() const { return size() == 1 || size() % 2 == 0; }
  /// Nothing for none or a lone item. A null key drops its pair, and a null value is "null". Throws
  /// `std::invalid_argument` for a key that is given twice.
  [[nodiscard]] std::optional<engine::StringMap> ToMap() const;

 private:
  std::vector<TrackArg> m_items;
  std::optional<engine::StringMap> m_map;
  bool m_none = false;
};

}  // namespace Quobin::SDK
