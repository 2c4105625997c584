/*
 * Lists the tasks, redraws a row as its count changes and starts the withdrawal once nothing is
 * left to do. The controller opens the list with NWDModel's table; a count then goes through
 * TaskFinish, which redraws the row and hands over to TaskDoneOver. The choice between progress
 * bar and withdraw button is made when the list is filled, so TaskDoneOver shows the list anew
 * after the last task.
 */
#include "sdk/cashout/nwd/NWDMainTaskView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sdk/cashout/nwd/NWDController.h"
#include "sdk/cashout/nwd/NWDTipsView.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/framework/util/Money.h"
#include "sdk/withdraw/QBWithdrawController.h"

namespace Quobin::SDK {

using namespace engine;

void NWDTaskItem::Init(const NWDTaskData& task) {
  mData = task;
  InitUI();
}

void NWDTaskItem::InitUI() {
  Draw({mData.id, mData.title, mData.nowValue, mData.target, mData.IsDisabled, mData.IsFinish},
       {.folder = "QBNWDView/Texture/TaskMainView", .share = "share_yellow", .shareDisabled = "share_gray"});
}

class NWDMainTaskView::NWDWithdrawRequest final : public WithdrawRequestView::RequestDelegate {
  void OnBegin() override {}
  void OnFailed(const std::string& errMsg) override {
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_fail, {"reason", errMsg});
  }
  void OnSuccess() override {
    // Closing the list does not lose the delegate, which belongs to no view, so the tips window
    // can still be given it.
    Global::GetController<NWDMainTaskController>()->Close();
    Global::GetController<NWDTipsController>()->Show(mViewImp());
    NWDController::Inst().Finish();
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_success);
  }
};

ViewDelegarePtr& NWDMainTaskView::mViewImp() {
  // The wrapper gives this delegate a type of its own, so that Single does not share it with
  // another user of ViewDelegarePtr.
  struct Kept {
    ViewDelegarePtr delegate;
  };
  return Single<Kept>().delegate;
}

void NWDMainTaskView::OnCreate() {
  TaskListView::OnCreate();
  const Node& main = GetNode().At("Main");
  m_Withdraw = main.At("Withdraw_btn");
  m_Slider = main.At<Slider>("Slider");
  m_SliderText = main.At<Text>("Slider/SliderText");
  m_Withdraw->Require<Button>().onClick.Add(&OnWithdrawBtn_Click);
  main.At<Text>("tips").SetText(
      fmt::format("Complete all tasks to withdraw <color=#00A806><size=32>${}</size></color> immediately",
                  Money::Of(NWDModel::Inst().Amount).value_or(Money()).Text()));
}

void NWDMainTaskView::InitTask(const OrderedMap<NWDTaskData>& table, const ViewDelegarePtr& viewImp) {
  mViewImp() = viewImp;
  Fill<NWDTaskItem>(table, "QBNWDView/Prefab/NWDTaskItem");
  // Exactly one of the two shows: the button when no unfinished row is left, otherwise the bar.
  m_Withdraw->SetActive(m_TaskNormalList.empty());
  m_Slider->GetNode().SetActive(!m_TaskNormalList.empty());
}

void NWDMainTaskView::UpdateTaskItem(const NWDTaskData* task) {
  if (task) Redraw<NWDTaskItem>(task->id, *task);
}

void NWDMainTaskView::UpdateTaskOrder() {
  TaskListView::UpdateTaskOrder();
  const std::size_t done = m_TaskFinishList.size(), all = done + m_TaskNormalList.size();
  // With 3 of 5 done the bar stands at 0.6 and the text reads 3/5. An empty list gives 0 and
  // avoids dividing by zero.
  m_Slider->SetValue(all == 0 ? 0 : static_cast<float>(done) / static_cast<float>(all));
  m_SliderText->SetText(fmt::format("{}/{}", done, all));
}

void NWDMainTaskView::CloseBtnOnClick() {
  m_TaskItemMap.clear();
  mViewImp()->OnDestroy(DismissReason::UserClose);
  NWDController::Inst().DoStateBack(true);
  Close();
}

void NWDMainTaskView::TaskBtnOnClick(const std::string& id) {
  NWDController::Inst().TaskBtnOnClick(id);
  // Told after the windows have closed, so the entry button comes back while the player is at the
  // task.
  NWDController::Inst().DoStateBack(true);
}

void NWDMainTaskView::OnWithdrawBtn_Click() {
  AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_click);
  QBWithdrawController::Show(WithdrawInnerView::TYPE_NOVICE, NWDModel::Inst().Amount,
                             std::make_shared<NWDWithdrawRequest>());
  AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_processshow);
  QBBannerWrapper::RemoveBanner();
}

NWDMainTaskController::NWDMainTaskController() : ViewController(VPath::NWDMainTaskView, ViewLayer::Middle) {}

void NWDMainTaskController::Show(const ViewDelegarePtr& viewImp) {
  if (const auto view = Open()) view->InitTask(NWDModel::Inst().mTaskDic, viewImp);
}

void NWDMainTaskController::TaskFinishCallback(const std::string& id) {
  if (const auto view = GetView()) view->UpdateTaskItem(NWDModel::Inst().GetData(id));
}

void NWDMainTaskController::SetTaskState(const std::string& id, bool state) {
  // The state is kept even for an unlisted task, but then there is no row to redraw.
  if (NWDModel::Inst().SetTaskState(id, state)) TaskFinishCallback(id);
}

void NWDMainTaskController::TaskFinish(const std::string& id) {
  TaskFinishCallback(id);
  TaskDoneOver();
}

void NWDMainTaskController::TaskDoneOver() {
  const bool allDone = NWDModel::Inst().IsAllDone();
  NWDController::Inst().DoTaskFinish(allDone);
  if (!allDone) return;
  // Opens the list by itself only out of eTask. The state then moves to eWithdraw, so a later
  // count reports allDone again without bringing the window up once more.
  if (NWDModel::state() == NWDState::eTask) {
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_show);
    NWDController::Inst().ShowByItself();
  }
  NWDModel::SetState(NWDState::eWithdraw);
}

}  // namespace Quobin::SDK
