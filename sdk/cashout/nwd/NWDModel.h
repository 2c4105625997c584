#pragma once

#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/storage/Record.h"
#include "sdk/framework/view/BaseModel.h"

namespace Quobin::SDK {

ENGINE_ENUM(NWDState, eStart, eTask, eWithdraw, eEnd)

/// A task of the new user's withdrawal, as it is configured and as it is saved. A disabled one does not count.
struct NWDTaskData {
  /// Adds to the count; raises the count to `value`.
  void Finish(int value);
  void FinishTotal(int value);
  void SetState(bool open) { IsDisabled = !open; }

  std::string id, title;
  int target = 0, nowValue = 0, DisplayValue = 0;
  bool IsDisabled = false, IsFinish = false;
  ENGINE_RECORD(id, title, target, nowValue, DisplayValue, IsDisabled, IsFinish)
};

class NWDModel : public View::SharedModel<NWDModel> {
 public:
  static constexpr const char* NWD_STATE_INFO = "NWD_STATE_INFO";
  static constexpr const char* NWD_TASK_INFO = "NWD_TASK_INFO";

  /// The tasks of a configuration, whose keys may be in any case. Nothing when it is not a list of them.
  [[nodiscard]] static std::optional<std::vector<NWDTaskData>> ReadTasks(std::string_view config);
  /// Takes the tasks on, with their saved counts. A repeated id replaces the earlier task.
  void InitTask(const std::vector<NWDTaskData>& tasks);
  /// These count as the task's operations do, save the list, and announce a task that is finished by it.
  void TaskFinish(const std::string& id, int value) { Count(id, &NWDTaskData::Finish, value); }
  void TaskFinishTotal(const std::string& id, int value) { Count(id, &NWDTaskData::FinishTotal, value); }
  /// Also holds for a task that is loaded later. Null while there is no such task.
  const NWDTaskData* SetTaskState(const std::string& id, bool value);
  [[nodiscard]] const NWDTaskData* GetData(const std::string& id) const { return mTaskDic.Find(id); }
  /// False for an empty list.
  [[nodiscard]] bool IsAllDone() const;

  /// Replaces the task's earlier action.
  void RegisterPlayAction(const std::string& id, engine::Action act) { m_playActions[id] = std::move(act); }
  void PlayActionBack(const std::string& id) const;

  [[nodiscard]] static NWDState state();
  static void SetState(NWDState state);

  engine::OrderedMap<NWDTaskData> mTaskDic;
  /// The prize, in dollars.
  float Amount = 0;
  bool isInit = false, AutoOpen = false;

 private:
  void Count(const std::string& id, void (NWDTaskData::*step)(int), int value);
  void Save() const;

  engine::OrderedMap<bool> mTaskState;
  engine::OrderedMap<engine::Action> m_playActions;
};

}  // namespace Quobin::SDK
