/*
 * Shows the day's tasks with the prize pool, the contribution and the countdown. `Show` opens the
 * window and fills it from the task model, which the controller holds for its whole life. Later
 * changes go through the controller, which updates the model first and then the view, if there is
 * one. Clicks on a task travel the other way, from the view to `MDGController`.
 */
#include "sdk/cashout/mdg/MDGMainTaskView.h"

#include "engine/ui/Text.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/mdg/MDGNumberScrollTool.h"
#include "sdk/cashout/mdg/MDGTime.h"
#include "sdk/framework/util/Money.h"

namespace Quobin::SDK {

using namespace engine;

void MDGTaskItem::Init(const MDGTaskPtr& task) {
  Draw({task->ID, task->Title, task->CurCount, task->TargetCount, task->IsDisabled, task->IsFinish},
       {.folder = "GameMultiDayGiftView/Texture/TaskMainView", .share = "btn_share", .shareDisabled = "btn_gray"});
  // An amount that `Money::Of` cannot turn into money falls back to a default `Money`, so the
  // label still gets a text.
  GetNode().At<Text>("Image/TaskDisplayCash").SetText("+" + Money::Of(task->DisplayValue).value_or(Money()).Text());
}

void MDGMainTaskView::OnCreate() {
  TaskListView::OnCreate();
  m_counter = GetNode().At("Main/Amount").GetOrAdd<MDGNumberScrollTool>();
  m_time = GetNode().At<Text>("Main/time");
  m_contribution = GetNode().At<Text>("Main/contribution");
}

void MDGMainTaskView::InitTask(const OrderedMap<MDGTaskPtr>& taskMap, const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  RefreshTask(taskMap);
}

void MDGMainTaskView::RefreshTask(const OrderedMap<MDGTaskPtr>& taskMap) {
  Fill<MDGTaskItem>(taskMap, "GameMultiDayGiftView/Prefab/MDGTaskItem");
}

void MDGMainTaskView::UpdateTaskItem(const MDGTaskPtr& task) {
  // The row is found by the task's own id, so a null task has to be turned away before that is
  // read.
  if (task) Redraw<MDGTaskItem>(task->ID, task);
}

void MDGMainTaskView::SetTimeSpan(double seconds) { m_time->SetText(CountdownText(seconds)); }
void MDGMainTaskView::SetBonus(int bonus) { m_counter->SetNumber(bonus); }
void MDGMainTaskView::SetContribution(float dollars) { m_contribution->SetText(ContributionText(dollars)); }

void MDGMainTaskView::CloseBtnOnClick() {
  Global::GetController<MDGMainTaskController>()->CloseBtnOnClick();
  // Closing through the controller reports nothing, so the view itself tells the delegate that the
  // player closed the window.
  mViewImp->OnDestroy(DismissReason::UserClose);
}

void MDGMainTaskView::TaskBtnOnClick(const std::string& id) { MDGController::Inst().TaskBtnOnClick(id); }

MDGMainTaskController::MDGMainTaskController()
    : ViewController(VPath::MDGMainTaskView, ViewLayer::Middle), m_tasks(SetModel<MDGTaskModel>()) {}

void MDGMainTaskController::Show(const ViewDelegarePtr& viewImp) {
  if (const auto view = Open()) view->InitTask(m_tasks.TaskMap, viewImp);
  const auto now = MDGTime::Inst().CurTime, end = MDGModel::EndDateTime();
  // Needs the current moment, the start and the end; if one is missing, the countdown text is left
  // alone. With an end 90 minutes after now, the view is given 5400 seconds.
  if (now && end && MDGModel::StartDateTime()) SetTimeSpan(end->SecondsSince(*now));
  SetBonus(MDGModel::Bonus());
  SetContribution(MDGModel::DisplayCash());
}

void MDGMainTaskController::SetTimeSpan(double seconds) {
  if (const auto view = GetView()) view->SetTimeSpan(seconds);
}

void MDGMainTaskController::SetBonus(int bonus) {
  if (const auto view = GetView()) view->SetBonus(bonus);
}

void MDGMainTaskController::SetContribution(float dollars) {
  if (const auto view = GetView()) view->SetContribution(dollars);
}

void MDGMainTaskController::RefreshTask() {
  // The model is refreshed even with no window open, so the next `Show` lists the new data.
  m_tasks.RefreshData();
  if (const auto view = GetView()) view->RefreshTask(m_tasks.TaskMap);
}

void MDGMainTaskController::TaskFinishCallback(const std::string& id) {
  if (const auto view = GetView()) view->UpdateTaskItem(m_tasks.Find(id));
}

void MDGMainTaskController::TaskDoneCallback(const std::string& id) {
  // `MDGController` goes first and the sum is read afterwards, so whatever that call adds to the
  // contribution is shown at once.
  MDGController::TaskDoneCallback(id);
  SetContribution(MDGModel::DisplayCash());
}

}  // namespace Quobin::SDK
