#include "sdk/core/server/NewestRecords.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Quobin::SDK::Server {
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

std::vector<WithdrawRecordItemData> NewestRecords::Newest() && {
  std::ranges::sort_heap(m_kept, Newer);
  std::vector<WithdrawRecordItemData> newest;
  newest.reserve(m_kept.size());
  for (auto& [seconds, record] : m_kept) newest.push_back(std::move(record));
  m_kept.clear();
  return newest;
}

}  // namespace Quobin::SDK::Server
