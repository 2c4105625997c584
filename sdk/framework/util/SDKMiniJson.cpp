/*
 * Parses text to a JSON value and reports failures: a bad text costs a warning, a failed
 * conversion throws.
 */
#include "sdk/framework/util/SDKMiniJson.h"

#include <stdexcept>

namespace Quobin::SDK {

using namespace engine;

JsonValue SDKMiniJson::Parse(std::string_view json) {
  if (json.empty()) return {};
  std::string error;
  auto value = JsonValue::Parse(json, &error);
  if (!value) Warn(error);
  // Malformed text ends as null, so `Deserialize` returns nothing without a second warning.
  return std::move(value).value_or(JsonValue());
}

void SDKMiniJson::Warn(std::string_view error) { Log::Warning("JSON解析异常:{}", error); }

void ObjectCategory::Fail(std::string_view type, std::string_view error) {
  throw std::runtime_error(fmt::format("Cannot convert to {}: {}", type, error));
}

}  // namespace Quobin::SDK
