/*
 * Applies the counting rules of the daily tasks and creates the right kind of task for an id. Both
 * forms of `Finish` work out a new count and pass it to `Reach`, which stores it and marks the
 * task finished at its target.
 */
#include "sdk/cashout/mdg/MDGTask.h"

#include <algorithm>

#include "sdk/cashout/tasks/TaskRules.h"

namespace Quobin::SDK {

MDGTaskBase::MDGTaskBase(MDGTaskData data) : Data(std::move(data)) { MDGTaskBase::_Init(); }

void MDGTaskBase::_Init() {
  ID = Data.id;
  Title = Data.title;
  TargetCount = Data.target;
  Value = Data.value;
  DisplayValue = Data.displayValue;
}

void MDGTaskBase::SetCurCount(int count) {
  if (!IsOpen) return;
  CurCount = count;
  // Unlike `Reach`, this can also take the finished mark away, when the count is below the target.
  IsFinish = count >= TargetCount;
}

void MDGTaskBase::Finish() {
  if (IsOpen) Reach(TaskRules::Add(CurCount, 1, TargetCount));
}

void MDGTaskBase::Finish(int value) {
  if (!IsOpen) return;
  Reach(value > 0 ? TaskRules::Raise(CurCount, value, TargetCount) : TaskRules::Add(CurCount, value, TargetCount));
}

void MDGTaskBase::SetFinish(bool finished) {
  if (!IsOpen) return;
  IsFinish = finished;
  if (finished) CurCount = TargetCount;
}

void MDGTaskBase::SetState(bool open) {
  IsOpen = open;
  IsDisabled = !open;
}

void MDGTaskBase::Reach(int count) {
  CurCount = count;
  // A finished task stays finished here even if its count drops later.
  if (count >= TargetCount) IsFinish = true;
}

// With a target of 100, a score of 120 counts as 100 and a later 40 as 40.
void MDGScoreTask::Finish(int value) { Reach(std::min(value, TargetCount)); }

MDGTaskPtr MDGTaskFactory::Create(MDGTaskData data) {
  // Normalised before the comparison, and the task keeps this form as its `ID`.
  data.id = TaskRules::Normalize(data.id);
  if (data.id == MDGTaskConfig::Score_ID) return std::make_shared<MDGScoreTask>(std::move(data));
  return std::make_shared<MDGTaskBase>(std::move(data));
}

}  // namespace Quobin::SDK
