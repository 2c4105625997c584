#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "sdk/core/server/AccountRecords.h"

namespace Quobin::SDK::Server {

/// The newest records of a history read entry by entry, kept in full and no more of them, whatever the history's
/// length or order: a payment's own record is never older than the payment.
class NewestRecords {
 public:
  /// As many as the ledger knows.
  static constexpr std::size_t kKept = 5000;

  void Take(WithdrawRecordItemData record);
  /// The history that the rest of its reply makes, once its list has been read here: the newest records first, and a
  /// failure for a reply that cannot be read.
  [[nodiscard]] WithdrawRecordResponse History(const Response<engine::JsonValue>& rest) &&;

 private:
  /// A heap whose top is the oldest kept.
  std::vector<std::pair<std::int64_t, WithdrawRecordItemData>> m_kept;
};

/// An entry of a history's list; nothing, and a warning, for one that is no record.
[[nodiscard]] std::optional<WithdrawRecordItemData> RecordOf(const engine::JsonValue& entry);

}  // namespace Quobin::SDK::Server
