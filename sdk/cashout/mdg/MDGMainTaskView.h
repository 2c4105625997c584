#pragma once

#include "sdk/cashout/mdg/MDGTaskModel.h"
#include "sdk/cashout/tasks/TaskListView.h"
#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

class MDGNumberScrollTool;

class MDGTaskItem : public TaskRow {
 public:
  void Init(const MDGTaskPtr& task);
};

/// The day's tasks, under the prize pool and the countdown.
class MDGMainTaskView : public TaskListView {
 public:
  void InitTask(const engine::OrderedMap<MDGTaskPtr>& taskMap, const ViewDelegarePtr& viewImp);
  void RefreshTask(const engine::OrderedMap<MDGTaskPtr>& taskMap);
  void UpdateTaskItem(const MDGTaskPtr& task);
  void SetTimeSpan(double seconds);
  void SetBonus(int bonus);
  void SetContribution(float dollars);

 private:
  void OnCreate() override;
  void CloseBtnOnClick() override;
  void TaskBtnOnClick(const std::string& id) override;

  engine::Ref<MDGNumberScrollTool> m_counter;
  engine::Ref<engine::Text> m_time, m_contribution;
  ViewDelegarePtr mViewImp;
};

/// Owns the tasks, and keeps their window up to date while it is open.
class MDGMainTaskController : public ViewController<MDGMainTaskView> {
 public:
  MDGMainTaskController();

  void Show(const ViewDelegarePtr& viewImp);
  /// Reports nothing, like `Close`.
  void CloseBtnOnClick() { Close(); }
  void SetTimeSpan(double seconds);
  void SetBonus(int bonus);
  void SetContribution(float dollars);

  void InitTaskData(const std::vector<MDGTaskData>& configs) { m_tasks.InitData(configs); }
  void TaskFinish(const std::string& id) { m_tasks.TaskFinish(id); }
  void TaskFinish(const std::string& id, int value) { m_tasks.TaskFinish(id, value); }
  void SetTaskState(const std::string& id, bool open) { m_tasks.SetTaskState(id, open); }
  void RefreshTask();
  /// A task was counted; a task was finished.
  void TaskFinishCallback(const std::string& id);
  void TaskDoneCallback(const std::string& id);

 private:
  MDGTaskModel& m_tasks;
};

}  // namespace Quobin::SDK
