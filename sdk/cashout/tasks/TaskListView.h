#pragma once

#include <vector>

#include "sdk/cashout/tasks/TaskRow.h"
#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK {

/// A window that lists tasks, with the finished ones at the bottom.
class TaskListView : public BaseView {
 protected:
  void OnCreate() override;
  virtual void CloseBtnOnClick() = 0;
  virtual void TaskBtnOnClick(const std::string& id) = 0;
  virtual void UpdateTaskOrder();

  /// Gives each task a row, using those that are there first.
  template <class Row, class Task>
  void Fill(const engine::OrderedMap<Task>& tasks, std::string_view rowPath) {
    const std::vector<engine::Node*> spare = Reset(tasks.size());
    for (const auto& [id, task] : tasks) {
      const std::size_t index = m_TaskItemMap.size();
      const engine::Ref<Row> row = index < spare.size() ? engine::Ref<Row>(&spare[index]->GetOrAdd<Row>())
                                                        : Assets::LoadView<Row>(rowPath, m_TaskScrollContent);
      if (!row) continue;
      row->Init(task);
      Enlist(*row);
    }
    UpdateTaskOrder();
  }

  /// Redraws a task's row, if it has one. A row that is newly finished goes to the very end.
  template <class Row, class Task>
  void Redraw(const std::string& id, const Task& task) {
    const engine::Ref<TaskRow>* row = m_TaskItemMap.Find(id);
    if (!row) return;
    static_cast<Row&>(**row).Init(task);
    SinkIfFinished(**row);
  }

  engine::OrderedMap<engine::Ref<TaskRow>> m_TaskItemMap;
  std::vector<engine::Ref<TaskRow>> m_TaskNormalList, m_TaskFinishList;

 private:
  /// Forgets the rows, and gives the nodes of at most `count` of them for reuse.
  std::vector<engine::Node*> Reset(std::size_t count);
  void Enlist(TaskRow& row);
  void SinkIfFinished(TaskRow& row);

  engine::Ref<engine::Node> m_TaskScrollContent;
};

}  // namespace Quobin::SDK
