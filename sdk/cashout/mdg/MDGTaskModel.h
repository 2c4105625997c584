#pragma once

#include <vector>

#include "sdk/cashout/mdg/MDGTask.h"
#include "sdk/framework/view/BaseModel.h"

namespace Quobin::SDK {

class MDGMainTaskController;

/// The day's tasks.
class MDGTaskModel : public View::SharedModel<MDGTaskModel> {
 public:
  void SetController(View::BaseController& c) override;

  /// Builds the list anew, with the stored counts. A repeated id replaces the earlier task.
  void InitData(const std::vector<MDGTaskData>& configs);
  /// A new day: every count is 0 again.
  void RefreshData();
  /// These count as `MDGTaskBase::Finish` does, and pay for a task that is finished by it.
  void TaskFinish(const std::string& id);
  void TaskFinish(const std::string& id, int value);
  /// Also holds for lists that are built later.
  void SetTaskState(const std::string& taskId, bool value);
  void SetTaskDisabled(const std::string& id, bool value);

  void RegisterPlayAction(const std::string& id, engine::Action act) { m_playActions[id].Add(std::move(act)); }
  void PlayActionBack(const std::string& id) const;

  /// Null when there is no such task.
  [[nodiscard]] MDGTaskPtr Find(const std::string& id) const;

  engine::OrderedMap<MDGTaskPtr> TaskMap;

 private:
  void Count(const std::string& id, const engine::Callback<MDGTaskBase&>& step);

  engine::OrderedMap<bool> TaskStateMap;
  engine::OrderedMap<engine::Signal<>> m_playActions;
  MDGMainTaskController* m_ctl = nullptr;
};

}  // namespace Quobin::SDK
