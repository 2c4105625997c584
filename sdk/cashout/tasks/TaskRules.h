#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cashout/tasks/TaskId.h"
#include "sdk/core/server/AccountRecords.h"
#include "sdk/framework/util/SDKMiniJson.h"

/// What the three-day gift and the new user's withdrawal have in common.
namespace Quobin::SDK::TaskRules {

/// The business code under which the server configures both.
inline constexpr const char* ABKey = "cashout";

/// An id from outside, as it is filed: any piece of the word "slots", in any case, is "Slots".
[[nodiscard]] std::string Normalize(const std::string& taskId);

/// `count` plus `step`, but no more than `target`.
[[nodiscard]] int Add(int count, int step, int target);
/// `value`, but no less than `count` and no more than `target`.
[[nodiscard]] int Raise(int count, int value, int target);

/// The values of the configuration's fields of that key, in order.
[[nodiscard]] std::vector<std::string> Configured(std::string_view key);

/// The tasks of a configuration, less those without an id. Nothing when it is not a list of them.
template <class Task>
[[nodiscard]] std::optional<std::vector<Task>> ReadTasks(const engine::JsonValue& list) {
  if (!list.IsArray()) return std::nullopt;
  engine::JsonValue named(engine::JsonValue::Kind::Array);
  for (const engine::JsonValue& task : list.Items()) {
    if (!task["id"].IsNull()) named.Append(task);
  }
  return SDKMiniJson::Deserialize<std::vector<Task>>(named);
}

/// Asks for the player's cash withdrawals of one kind (a `WithdrawInnerView::TYPE_`).
void FetchHistory(int kind, engine::Callback<const WithdrawRecordResponse&> act);

/// From now on `count` hears the task of each finished round and of each share.
void Listen(const engine::Callback<const std::string&>& count);

/// What the "Share" task's button does.
void InviteFriend();

[[nodiscard]] int ActiveDays();

}  // namespace Quobin::SDK::TaskRules
