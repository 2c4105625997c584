#include "sdk/cashout/tasks/TaskListView.h"

#include "engine/ui/Button.h"
#include "sdk/framework/Framework.h"

namespace Quobin::SDK {

using namespace engine;

void TaskListView::OnCreate() {
  m_TaskScrollContent = GetNode().At("Main/Scroll View/Viewport/Content");
  GetNode().At<Button>("Main/close").onClick.Add(WhileAlive([this] {
    QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
    CloseBtnOnClick();
  }));
}

std::vector<Node*> TaskListView::Reset(std::size_t count) {
  m_TaskItemMap.clear();
  m_TaskNormalList.clear();
  m_TaskFinishList.clear();
  std::vector<Node*> rows = m_TaskScrollContent->Children();
  for (; rows.size() > count; rows.pop_back()) rows.back()->Destroy();
  return rows;
}

void TaskListView::Enlist(TaskRow& row) {
  row.AddTaskBtnListener(WhileAlive(&TaskListView::TaskBtnOnClick));
  m_TaskItemMap[row.ID] = row;
  (row.IsFinished() ? m_TaskFinishList : m_TaskNormalList).emplace_back(row);
}

void TaskListView::SinkIfFinished(TaskRow& row) {
  if (!row.IsFinished()) return;
  if (std::erase_if(m_TaskNormalList, [&](const Ref<TaskRow>& listed) { return listed.Get() == &row; }) == 0) return;
  m_TaskFinishList.emplace_back(row);
  UpdateTaskOrder();
}

void TaskListView::UpdateTaskOrder() {
  int index = 0;
  for (const auto& row : m_TaskNormalList) row->GetNode().SetSiblingIndex(index++);
  for (const auto& row : m_TaskFinishList) row->GetNode().SetSiblingIndex(index++);
}

}  // namespace Quobin::SDK
