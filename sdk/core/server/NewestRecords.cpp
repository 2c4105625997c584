#include "sdk/core/server/NewestRecords.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Quobin::SDK::Server {

using namespace engine;

namespace {

constexpr std::size_t kStampDigits = 10;

/// The stamp's leading Unix seconds; 0, the oldest, for one without them.
std::int64_t SecondsOf(std::string_view stamp) {
  std::int64_t seconds = 0;
  const std::string_view digits = stamp.substr(0, kStampDigits);
  std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  return seconds;
}

bool Newer(const std::pair<std::int64_t, WithdrawRecordItemData>& a,
           const std::pair<std::int64_t, WithdrawRecordItemData>& b) {
  return a.first > b.first;
}

}  // namespace

void NewestRecords::Take(WithdrawRecordItemData record) {
  const std::int64_t seconds = SecondsOf(record.tixianshijian);
  if (m_kept.size() == kKept) {
    if (seconds <= m_kept.front().first) return;
    std::ranges::pop_heap(m_kept, Newer);
    m_kept.pop_back();
  }
  m_kept.emplace_back(seconds, std::move(record));
  std::ranges::push_heap(m_kept, Newer);
}

WithdrawRecordResponse NewestRecords::History(const Response<JsonValue>& rest) && {
  WithdrawRecordResponse history{{rest.code, rest.msg}, {}};
  history.unanswered = rest.unanswered;
  if (!history.Succeeded()) return history;
  if (!rest.data.IsNull() && !ReadJson(rest.data, history.data)) {
    WithdrawRecordResponse unreadable{{MsgAckRoot::kUnreadable, "解析失败"}, {}};
    unreadable.unanswered = rest.unanswered;
    return unreadable;
  }
  std::ranges::sort_heap(m_kept, Newer);
  history.data.list.reserve(m_kept.size());
  for (auto& [seconds, record] : m_kept) history.data.list.push_back(std::move(record));
  m_kept.clear();
  return history;
}

std::optional<WithdrawRecordItemData> RecordOf(const JsonValue& entry) {
  WithdrawRecordItemData record;
  std::string error;
  if (ReadJson(entry, record, &error)) return record;
  Log::Warning("A withdrawal record cannot be read, and is passed over: {}", error);
  return std::nullopt;
}

}  // namespace Quobin::SDK::Server
