#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "sandbox/Award.h"

namespace sandbox {

using Json = nlohmann::ordered_json;

[[nodiscard]] std::string SuccessEnvelope(Json data);
/// The same around `data` that is already JSON text.
[[nodiscard]] std::string SuccessEnvelopeText(std::string_view data);
/// Compact JSON text, with what is not UTF-8 replaced.
[[nodiscard]] std::string Dump(const Json& json);
[[nodiscard]] std::string RefusalEnvelope(int code, std::string_view message);

/// The code of a reply text; -1 if it is no envelope.
[[nodiscard]] int EnvelopeCode(const std::string& reply);

/// The body of a POST or PUT. Refuses whatever is not a JSON object of a sane depth.
[[nodiscard]] Json ParseBody(const std::string& plain);

/// The `name=value` pairs of a GET, as an object; whole numbers become numbers.
[[nodiscard]] Json ParseQuery(std::string_view plain);

/// Members of a request. A text that is absent or null is empty; anything else of the wrong type is refused.
[[nodiscard]] std::string TextField(const Json& object, const char* key);
[[nodiscard]] double NumberField(const Json& object, const char* key);
[[nodiscard]] int IntField(const Json& object, const char* key);

/// Whether the comma-separated `list` has `item`.
[[nodiscard]] bool Lists(const std::string& list, const std::string& item);

/// An award or a balance as the rounds carry it.
[[nodiscard]] Json ToWire(const Award& award, const std::string& id = {});

/// "2030-01-31 23:59:59" and "2030-01-31".
[[nodiscard]] std::string DateTimeText(std::int64_t localSeconds);
[[nodiscard]] std::string DateText(std::int64_t day);

}  // namespace sandbox
