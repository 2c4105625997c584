#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/OrderedMap.h"

/// Lists a struct's fields in wire order; the list drives `ToJson` and `FromJson`. `ENGINE_KEY("key", member)` stands
/// for a field whose key is not its name.
///
///     struct Award {
///       int kind = 0;
///       std::optional<std::string> id;
///       bool isDefault = false;
///       ENGINE_RECORD(kind, id, ENGINE_KEY("default", isDefault))
///     };
///
/// A field is a flag, a number, a `std::string`, an enumeration (written as its value), a record, a `JsonValue`, or a
/// `std::optional` (null when empty), `std::vector`, `OrderedMap` or text-keyed `std::map` of those.
#define ENGINE_RECORD(...)                                    \
  template <class Visitor>                                    \
  void VisitFields([[maybe_unused]] Visitor& fieldVisitor) {  \
    __VA_OPT__(fieldVisitor.Each(#__VA_ARGS__, __VA_ARGS__);) \
  }

/// The same for a record that derives from another: the base's fields come first.
#define ENGINE_DERIVED_RECORD(Base, ...)          \
  template <class Visitor>                        \
  void VisitFields(Visitor& fieldVisitor) {       \
    Base::VisitFields(fieldVisitor);              \
    fieldVisitor.Each(#__VA_ARGS__, __VA_ARGS__); \
  }

#define ENGINE_KEY(key, member) member

namespace engine {

template <class T>
[[nodiscard]] JsonValue ToJsonValue(const T& value);

/// Lays `json` over `value`, leniently: a missing or unknown member changes nothing, nor does null, except that it
/// empties an optional; a number may stand for a text or a flag and a text for a number, a flag or an enumeration's
/// member. False, with `value` partly read and the place named in `error`, when something cannot be what is declared:
/// another shape, a fraction for an integer, a number out of range.
template <class T>
bool ReadJson(const JsonValue& json, T& value, std::string* error = nullptr);

namespace detail {

/// A field with its type erased, so that the work on a record is compiled once and not once a record.
struct RecordField {
  void* member;
  JsonValue (*write)(const void*);
  bool (*read)(const JsonValue&, void*, std::string*);
};

template <class T>
JsonValue WriteErased(const void* value) {
  return ToJsonValue(*static_cast<const T*>(value));
}
template <class T>
bool ReadErased(const JsonValue& json, void* value, std::string* error) {
  return ReadJson(json, *static_cast<T*>(value), error);
}

class RecordFields {
 public:
  template <class... T>
  void Each(std::string_view names, T&... members) {
    Add(names, {RecordField{&members, &WriteErased<T>, &ReadErased<T>}...});
  }
  [[nodiscard]] JsonValue Write() const;
  bool Read(const JsonValue& json, std::string* error) const;

 private:
  void Add(std::string_view names, std::initializer_list<RecordField> fields);

  std::vector<std::pair<std::string_view, RecordField>> m_fields;
};

JsonValue WriteNumber(float value);
JsonValue WriteNumber(double value);
bool ReadScalar(const JsonValue& json, bool& value);
bool ReadScalar(const JsonValue& json, float& value);
bool ReadScalar(const JsonValue& json, double& value);
bool ReadScalar(const JsonValue& json, std::int64_t& value);
bool ReadScalar(const JsonValue& json, std::uint64_t& value);
bool ReadScalar(const JsonValue& json, std::string& value);
/// These note what went wrong and where, and return false.
bool Mismatch(std::string* error, std::string_view expected);
bool FailedAt(std::string* error, std::string_view place);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <std::integral T>
bool ReadInteger(const JsonValue& json, T& value) {
  std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t> wide = 0;
  if (!ReadScalar(json, wide) || !std::in_range<T>(wide)) return false;
  value = static_cast<T>(wide);
  return true;
}

template <class E>
bool ReadEnum(const JsonValue& json, E& value) {
  if constexpr (NamedEnum<E>) {
    if (const auto member = ParseEnum<E>(json.Text())) {
      value = *member;
      return true;
    }
  }
  std::underlying_type_t<E> number{};
  if (!ReadInteger(json, number)) return false;
  value = static_cast<E>(number);
  return true;
}

template <List T>
bool ReadList(const JsonValue& json, T& list, std::string* error) {
  if (!json.IsArray()) return Mismatch(error, "a list");
  list.clear();
  for (const JsonValue& item : json.Items()) {
    typename T::value_type element{};
    if (!ReadJson(item, element, error)) return FailedAt(error, std::to_string(list.size()));
    list.push_back(std::move(element));
  }
  return true;
}

template <Map T>
bool ReadMap(const JsonValue& json, T& map, std::string* error) {
  if (!json.IsObject()) return Mismatch(error, "an object");
  map.clear();
  for (const auto& [key, member] : json.Members()) {
    typename T::mapped_type element{};
    if (!ReadJson(member, element, error)) return FailedAt(error, key);
    map.emplace(key, std::move(element));
  }
  return true;
}

}  // namespace detail

template <class T>
JsonValue ToJsonValue(const T& value) {
  using Kind = JsonValue::Kind;
  if constexpr (std::same_as<T, JsonValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return JsonValue(Kind::Bool, value ? "true" : "false");
  } else if constexpr (std::is_enum_v<T>) {
    return ToJsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    return JsonValue(Kind::Number, std::to_string(value));
  } else if constexpr (std::floating_point<T>) {
    return detail::WriteNumber(value);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return JsonValue(Kind::String, std::string(value));
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJsonValue(*value) : JsonValue();
  } else if constexpr (detail::List<T>) {
    JsonValue array(Kind::Array);
    for (const auto& item : value) array.Append(ToJsonValue(item));
    return array;
  } else if constexpr (detail::Map<T>) {
    JsonValue object(Kind::Object);
    for (const auto& [key, member] : value) object.Set(key, ToJsonValue(member));
    return object;
  } else {
    detail::RecordFields fields;
    const_cast<T&>(value).VisitFields(fields);  // One list serves both directions; writing only reads.
    return fields.Write();
  }
}

template <class T>
bool ReadJson(const JsonValue& json, T& value, std::string* error) {
  if constexpr (std::same_as<T, JsonValue>) {
    value = json;
    return true;
  } else if constexpr (detail::Optional<T>) {
    if (!json.IsNull()) return ReadJson(json, value ? *value : value.emplace(), error);
    value.reset();
    return true;
  } else if (json.IsNull()) {
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    return detail::ReadScalar(json, value) || detail::Mismatch(error, "true or false");
  } else if constexpr (std::is_enum_v<T>) {
    return detail::ReadEnum(json, value) || detail::Mismatch(error, "a member's name or value");
  } else if constexpr (std::integral<T>) {
    return detail::ReadInteger(json, value) || detail::Mismatch(error, "a whole number within range");
  } else if constexpr (std::floating_point<T>) {
    return detail::ReadScalar(json, value) || detail::Mismatch(error, "a number within range");
  } else if constexpr (std::same_as<T, std::string>) {
    return detail::ReadScalar(json, value) || detail::Mismatch(error, "a text");
  } else if constexpr (detail::List<T>) {
    return detail::ReadList(json, value, error);
  } else if constexpr (detail::Map<T>) {
    return detail::ReadMap(json, value, error);
  } else {
    detail::RecordFields fields;
    value.VisitFields(fields);
    return fields.Read(json, error);
  }
}

/// Compact JSON: every field in the listed order, nulls included, floats in their shortest form.
template <class T>
[[nodiscard]] std::string ToJson(const T& value) {
  return ToJsonValue(value).Dump();
}

/// A new `T` read as by `ReadJson`; nothing when `json` is null or does not fit.
template <class T>
[[nodiscard]] std::optional<T> FromJsonValue(const JsonValue& json, std::string* error = nullptr) {
  std::optional<T> value(std::in_place);
  if (json.IsNull() ? detail::Mismatch(error, "a value") : ReadJson(json, *value, error)) return value;
  return std::nullopt;
}

/// The same from a text. No text makes it throw.
template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  const auto json = JsonValue::Parse(text, error);
  return json ? FromJsonValue<T>(*json, error) : std::nullopt;
}

}  // namespace engine
