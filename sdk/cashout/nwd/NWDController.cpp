/*
 * Runs the new user's withdrawal from the start-up check to the finished prize. After a login the
 * check goes through its conditions, loads the tasks and asks for the withdrawal history; an empty
 * history leads to Initialise, which opens the start window or counts the login. Later counts pass
 * through the static methods to NWDModel and then to the task list's controller, which redraws the
 * row and looks whether all is done. The stored NWDState decides which window Show opens.
 */
#include "sdk/cashout/nwd/NWDController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Preferences.h"
#include "sdk/cashout/nwd/NWDMainTaskView.h"
#include "sdk/cashout/nwd/NWDStartView.h"
#include "sdk/cashout/nwd/NWDTipsView.h"
#include "sdk/cashout/nwd/QBNWDView.h"
#include "sdk/cashout/tasks/TaskRules.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/withdraw/WithdrawInnerView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr auto NWDKey = "common";

void Note(std::string_view message) { QBDebug::LogFormat("NWDController->{}", ColorType::Novice, message); }

bool IsAllowed() { return QBEntrance::Available()[QBEntrance::EntranceType::NoviceWithdraw]; }

NWDStartController& StartWindow() { return *Global::GetController<NWDStartController>(); }
NWDMainTaskController& TaskList() { return *Global::GetController<NWDMainTaskController>(); }

void ShowBanner(const ViewDelegarePtr& viewImp) {
  RoundRules::ShowBannerUntilDestroyed(std::make_shared<BIDataSource>("", "", "", "", "littlecashout_banner"), viewImp);
}

}  // namespace

NWDController::NWDController() {
  SetModel<NWDModel>();
  ComponentRegistry::Register<QBNWDView>();
  // Named with its class because a virtual call in a constructor cannot reach an override of a
  // derived class.
  NWDController::RegistSubController();
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&NWDController::LoginABServerSuc));
}

void NWDController::RegistSubController() {
  Global::RegistController<NWDStartController>();
  Global::RegistController<NWDMainTaskController>();
  Global::RegistController<NWDTipsController>();
}

void NWDController::SetAutoOpen(bool state) {
  NWDModel& model = NWDModel::Inst();
  // Setting the same value again does nothing. Turning it on while logged in runs the check at
  // once instead of waiting for the next login signal.
  if (std::exchange(model.AutoOpen, state) == state) return;
  if (state && !model.isInit && LoginUserInfo::IsLoggedIn()) LoginABServerSuc();
}

void NWDController::LoginABServerSuc() {
  if (!NWDModel::Inst().AutoOpen && !SDKConfigSetting::Instance().novice) return Note("NWD :自动弹出条件不足");
  if (!Preferences::Inst().GetString(SaveKey::NoviceFinish).empty()) return Note("该手机已完成过");
  if (!IsAllowed()) return Note("NWD :强制隐藏");
  const WithdrawOptions& options = LoginUserInfo::noviceWithdrawDatas();
  if (options.empty()) return Note("新人提现 初始化失败，未获取到限额配置");
  if (!LoadTasks()) return;
  // The amount is copied into the callback, which runs when the history arrives and must not lean
  // on the reference to the options.
  const auto onReply = [this, amount = options.front().total](const WithdrawRecordResponse& res) {
    OnHistory(res, amount);
  };
  TaskRules::FetchHistory(WithdrawInnerView::TYPE_NOVICE, WhileAlive(onReply));
}

bool NWDController::LoadTasks() {
  for (const std::string& config : TaskRules::Configured(NWDKey)) {
    // The first config that is not empty decides: if it cannot be read the check fails, and later
    // ones are not tried.
    if (config.empty()) continue;
    const auto tasks = NWDModel::ReadTasks(config);
    if (tasks) NWDModel::Inst().InitTask(*tasks);
    return tasks.has_value();
  }
  Note("新人 未获取到Corvane配置");
  return false;
}

void NWDController::OnHistory(const WithdrawRecordResponse& res, float amount) {
  if (!res.Succeeded()) return Note("获取提现记录失败，未提现过了");
  if (!res.data.list.empty()) {
    Note("获取提现记录成功，已经提现过了");
    // An earlier withdrawal ends the activity: the state is stored and the entry button is told to
    // hide, while isInit stays as it was.
    NWDModel::SetState(NWDState::eEnd);
    return DoStateBack(false);
  }
  Note("获取提现记录成功，未提现过了");
  NWDModel::Inst().Amount = amount;
  // The check may pass again within a run, which is not another login and must not double the hooks.
  if (!std::exchange(NWDModel::Inst().isInit, true)) Initialise();
}

void NWDController::Initialise() {
  if (NWDModel::state() == NWDState::eStart) {
    m_opened = true;
    mViewImp = std::make_shared<ViewImp>();
    StartWindow().Show(mViewImp);
    ShowBanner(mViewImp);
    AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_NumActiveUser);
  } else {
    // isInit is already true here, set by OnHistory just before the call; otherwise TaskFinish
    // would ignore the login.
    TaskFinish(TaskId::Login_ID, 1);
    // Raises the count to the total of days rather than adding, so starting again with the same
    // total gains nothing.
    FinishTotal(TaskId::Activity_ID, TaskRules::ActiveDays());
    if (!m_StateCallback.Empty()) ShowByItself();
  }
  TaskRules::Listen([](const std::string& id) { TaskFinish(id, 1); });
  RegisterPlayAction(TaskId::Share_ID, &TaskRules::InviteFriend);
  Note("初始化成功");
}

void NWDController::Show(const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  if (!LoginUserInfo::IsLoggedIn()) {
    Note("新人提现活动展示失败，SDK未初始化");
    return viewImp->OnFailed(ResultType::NotInitialized);
  }
  if (!IsAllowed()) return viewImp->OnFailed(ResultType::ServerNo);
  if (!NWDModel::Inst().isInit) {
    // Set directly so that the check gets past its first condition. SetAutoOpen would run the
    // check itself, and the call below would run it a second time.
    NWDModel::Inst().AutoOpen = true;
    return LoginABServerSuc();
  }
  const NWDState state = NWDModel::state();
  if (state == NWDState::eEnd) {
    Note("新人提现展示失败，该用户完成过了");
    return viewImp->OnFailed(ResultType::MaxLimit);
  }
  m_opened = true;
  // eTask and eWithdraw both lead to the list, which shows its withdraw button when no task is
  // left.
  state == NWDState::eStart ? StartWindow().Show(viewImp) : TaskList().Show(viewImp);
  DoStateBack(false);
  AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_getchest);
  viewImp->OnShow();
  ShowBanner(viewImp);
}

void NWDController::Close() {
  TaskList().Close();
  StartWindow().Close();
  Global::GetController<NWDTipsController>()->Close();
  mViewImp->OnDestroy(DismissReason::DeveloperClose);
}

void NWDController::AddStateListener(Callback<bool> cb) {
  m_StateCallback.Add(std::move(cb));
  if (NWDModel::Inst().isInit && NWDModel::state() == NWDState::eStart) ShowByItself();
}

void NWDController::RegisterPlayAction(const std::string& taskId, Action act) {
  NWDModel::Inst().RegisterPlayAction(TaskRules::Normalize(taskId), std::move(act));
}

void NWDController::UpdateProgress(const std::string& taskId, int value) {
  // Ids from the host are normalised here, since the model's table is keyed by normalised ids.
  TaskFinish(TaskRules::Normalize(taskId), value);
}

void NWDController::TaskTurn(const std::string& taskId, bool open) {
  TaskList().SetTaskState(TaskRules::Normalize(taskId), open);
}

void NWDController::TaskFinish(const std::string& taskId, int value) {
  if (!NWDModel::Inst().isInit) return;
  NWDModel::Inst().TaskFinish(taskId, value);
  TaskList().TaskFinish(taskId);
}

void NWDController::TaskFinish(const std::string& id, int value, const Callback<bool>& callback) {
  callback(true);
  FinishTotal(id, value);
}

void NWDController::FinishTotal(const std::string& taskId, int value) {
  NWDModel::Inst().TaskFinishTotal(taskId, value);
  TaskList().TaskFinish(taskId);
}

void NWDController::TaskBtnOnClick(const std::string& id) {
  Close();
  NWDModel::Inst().PlayActionBack(id);
}

void NWDController::Finish() {
  m_DoneCallback();
  DoStateBack(false);
  // The start-up check stops at a later login once this is not empty.
  Preferences::Inst().SetString(SaveKey::NoviceFinish, "true");
}

}  // namespace Quobin::SDK
