/*
 * Turns the configured tasks into live ones and keeps their counts in step with the store in
 * MDGModel. Both forms of TaskFinish go through Count, which steps the task, stores the new count,
 * pays when the step has finished the task and then tells the controller. The controller must be
 * set before such a count, since Count calls it directly.
 */
#include "sdk/cashout/mdg/MDGTaskModel.h"

#include "sdk/cashout/mdg/MDGMainTaskView.h"
#include "sdk/cashout/mdg/MDGModel.h"

namespace Quobin::SDK {

using namespace engine;

void MDGTaskModel::SetController(BaseController& c) {
  SharedModel::SetController(c);
  m_ctl = static_cast<MDGMainTaskController*>(&c);
}

void MDGTaskModel::InitData(const std::vector<MDGTaskData>& configs) {
  TaskMap.clear();
  for (const MDGTaskData& config : configs) {
    const MDGTaskPtr task = MDGTaskFactory::Create(config);
    task->SetCurCount(MDGModel::TaskCount(task->ID));
    // A state set before this list was built, or for an earlier list, is put on the new task
    // object here.
    if (const bool* open = TaskStateMap.Find(task->ID)) task->SetState(*open);
    TaskMap[task->ID] = task;
  }
}

void MDGTaskModel::RefreshData() {
  for (const auto& [id, task] : TaskMap) {
    MDGModel::SetTaskCount(id, 0);
    task->SetCurCount(0);
  }
}

void MDGTaskModel::TaskFinish(const std::string& id) {
  Count(id, [](MDGTaskBase& task) { task.Finish(); });
}

void MDGTaskModel::TaskFinish(const std::string& id, int value) {
  Count(id, [value](MDGTaskBase& task) { task.Finish(value); });
}

void MDGTaskModel::Count(const std::string& id, const Callback<MDGTaskBase&>& step) {
  const MDGTaskPtr task = Find(id);
  // A finished task ends here, so a repeated call neither pays again nor reaches the controller.
  if (!task || task->IsFinish) return;
  step(*task);
  MDGModel::SetTaskCount(id, task->CurCount);
  if (task->IsFinish) {
    MDGModel::AddCash(task->Value, task->DisplayValue);
    m_ctl->TaskDoneCallback(id);
  }
  m_ctl->TaskFinishCallback(id);
}

void MDGTaskModel::SetTaskState(const std::string& taskId, bool value) {
  TaskStateMap[taskId] = value;
  if (const MDGTaskPtr task = Find(taskId)) task->SetState(value);
}

void MDGTaskModel::SetTaskDisabled(const std::string& id, bool value) {
  if (const MDGTaskPtr task = Find(id)) task->SetDisabled(value);
}

void MDGTaskModel::PlayActionBack(const std::string& id) const {
  if (const Signal<>* actions = m_playActions.Find(id)) (*actions)();
}

MDGTaskPtr MDGTaskModel::Find(const std::string& id) const {
  const MDGTaskPtr* task = TaskMap.Find(id);
  return task ? *task : nullptr;
}

}  // namespace Quobin::SDK
