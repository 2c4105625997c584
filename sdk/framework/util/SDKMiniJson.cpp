#include "sdk/framework/util/SDKMiniJson.h"

#include <stdexcept>

namespace Quobin::SDK {

using namespace engine;

JsonValue SDKMiniJson::Parse(std::string_view json) {
  if (json.empty()) return {};
  std::string error;
  auto value = JsonValue::Parse(json, &error);
  if (!value) Warn(error);
  return std::move(value).value_or(JsonValue());
}

std::string SDKMiniJson::WholeEntries(std::string_view head) {
  std::string open, closing;
  std::size_t end = 0;
  bool quoted = false, escaped = false;
  for (std::size_t at = 0; at < head.size(); ++at) {
    const char ch = head[at];
    if (quoted) {
      if (escaped) {
        escaped = false;
      } else if (ch == '\\') {
        escaped = true;
      } else if (ch == '"') {
        quoted = false;
      }
      continue;
    }
    if (ch == '"') quoted = true;
    if (ch == '{' || ch == '[') open.push_back(ch);
    if (ch != '}' && ch != ']') continue;
    if (open.empty()) return {};
    open.pop_back();
    if (!open.empty() && open.back() == '[') {
      end = at + 1;
      closing = open;
    }
  }
  if (end == 0) return {};
  std::string text(head.substr(0, end));
  for (auto each = closing.rbegin(); each != closing.rend(); ++each) text += *each == '[' ? ']' : '}';
  return text;
}

void SDKMiniJson::Warn(std::string_view error) { Log::Warning("JSON解析异常:{}", error); }

void ObjectCategory::Fail(std::string_view type, std::string_view error) {
  throw std::runtime_error(fmt::format("Cannot convert to {}: {}", type, error));
}

}  // namespace Quobin::SDK
