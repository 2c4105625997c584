#pragma once

#include "sdk/cashout/nwd/NWDModel.h"
#include "sdk/cashout/tasks/TaskListView.h"
#include "sdk/core/facade/ViewDelegare.h"
#include "sdk/framework/view/BaseController.h"

namespace engine {
class Slider;
}

namespace Quobin::SDK {

class NWDTaskItem : public TaskRow {
 public:
  void Init(const NWDTaskData& task);
  void InitUI();

 private:
  NWDTaskData mData;
};

/// The tasks over a progress bar, which gives way to the withdraw button once they are all done.
class NWDMainTaskView : public TaskListView {
 public:
  void InitTask(const engine::OrderedMap<NWDTaskData>& table, const ViewDelegarePtr& viewImp);
  void UpdateTaskItem(const NWDTaskData* task);

 private:
  class NWDWithdrawRequest;

  /// The delegate of the latest list. It outlives the window, as a withdrawal's reply may.
  static ViewDelegarePtr& mViewImp();

  void OnCreate() override;
  void UpdateTaskOrder() override;
  void CloseBtnOnClick() override;
  void TaskBtnOnClick(const std::string& id) override;
  static void OnWithdrawBtn_Click();

  engine::Ref<engine::Node> m_Withdraw;
  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<engine::Text> m_SliderText;
};

class NWDMainTaskController : public ViewController<NWDMainTaskView> {
 public:
  NWDMainTaskController();

  void Show(const ViewDelegarePtr& viewImp);
  /// Redraws the task's row in an open list.
  void TaskFinishCallback(const std::string& id);
  void SetTaskState(const std::string& id, bool state);
  /// A task was counted.
  void TaskFinish(const std::string& id);
  /// When the last task is done, brings the list up with its withdraw button.
  static void TaskDoneOver();
};

}  // namespace Quobin::SDK
