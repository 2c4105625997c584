#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

class SDKMiniJson {
 public:
  /// Compact JSON with nulls written; the empty text for a value that is itself null.
  [[nodiscard]] static std::string Serialize(const auto& obj) {
    const engine::JsonValue json = engine::ToJsonValue(obj);
    return json.IsNull() ? std::string() : json.Dump();
  }

  /// Nothing for an empty text or null; nothing and a warning for what is no JSON or does not fit `T`.
  template <class T>
  [[nodiscard]] static std::optional<T> Deserialize(std::string_view json) {
    return Deserialize<T>(Parse(json));
  }
  template <class T>
  [[nodiscard]] static std::optional<T> Deserialize(const engine::JsonValue& json) {
    if (json.IsNull()) return std::nullopt;
    std::string error;
    auto value = engine::FromJsonValue<T>(json, &error);
    if (!value) Warn(error);
    return value;
  }

 private:
  static engine::JsonValue Parse(std::string_view json);
  static void Warn(std::string_view error);
};

class ObjectCategory {
 public:
  /// Copies `obj` into another kind of record, field by field of the same name. Throws when one does not fit.
  template <class T>
  [[nodiscard]] static T Convert(const auto& obj) {
    engine::JsonValue json = engine::ToJsonValue(obj);
    json.DropNulls();
    T converted{};
    if (std::string error; !engine::ReadJson(json, converted, &error)) Fail(engine::TypeName<T>(), error);
    return converted;
  }

 private:
  [[noreturn]] static void Fail(std::string_view type, std::string_view error);
};

}  // namespace Quobin::SDK
