#pragma once

#include <cstdint>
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
  /// The newest first.
  [[nodiscard]] std::vector<WithdrawRecordItemData> Newest() &&;

 private:
  /// A heap whose top is the oldest kept.
  std::vector<std::pair<std::int64_t, WithdrawRecordItemData>> m_kept;
};

}  // namespace Quobin::SDK::Server
