/*
 * Runs a countdown gift with daily tasks, from the checks after login to the prize wheel and the
 * claim. LoginABServerSuc starts a chain of checks, each calling the next only if it passes, and
 * Initialise at its end lets tasks count. From then on the clock's ticks grow the bonus, reset the
 * tasks on a new day and finally call MDGEnd. Progress goes through CanDoTask, which drops reports
 * outside the running countdown. If the ending was missed or left unclaimed, ShowEnding picks it
 * up at the next Show.
 */
#include "sdk/cashout/mdg/MDGController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Preferences.h"
#include "sdk/cashout/mdg/MDGGreetingView.h"
#include "sdk/cashout/mdg/MDGMainTaskView.h"
#include "sdk/cashout/mdg/MDGPrizeWheelView.h"
#include "sdk/cashout/mdg/MDGTime.h"
#include "sdk/cashout/mdg/MDGWithdrawTipsView.h"
#include "sdk/cashout/mdg/QBMDGView.h"
#include "sdk/cashout/tasks/TaskRules.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/login/QBEntrance.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/Money.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/withdraw/WithdrawInnerView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using namespace MDGTaskConfig;

constexpr auto MDGKey = "common_threedays";
// Counted from 0, entry 2 of GetPrizeWheelData is a white slice, which bears the amount itself.
// Keep the two in step, since the amount offered after the spin is the plain one.
constexpr int kStopSlice = 2;

/// What is tracked when a task's button is tapped, and when the task is finished.
struct TaskEvents {
  std::string_view id, jump, done;
};
// An empty name means that nothing is tracked for that step, as for the jump of the login task.
constexpr TaskEvents kTaskEvents[] = {
    {Bubble_ID, "3day_JumpBubbleChest", "3day_QuestBubbleChest"},
    {Float_ID, "3day_JumpFloatChest", "3day_QuestFloatChest"},
    {Eliminative_ID, "3day_JumpPassChest", "3day_QuestPassChest"},
    {Score_ID, "3day_JumpScore", "3day_QuestScore"},
    {Scratch_ID, "3day_JumpScratcher", "3day_QuestScratcher"},
    {Slots_ID, "3day_JumpLuckySlot", "3day_LuckySlot"},
    {Login_ID, "", "3day_QuestDailyLogin"},
};

// The member pointer picks the column, jump or done. An id that is not in the table tracks
// nothing.
void TrackTask(std::string_view id, std::string_view TaskEvents::*event) {
  for (const TaskEvents& task : kTaskEvents) {
    if (task.id == id && !(task.*event).empty()) AppsFlyerEventTracker::TrackEvent(task.*event);
  }
}

void Note(std::string_view message, ColorType channel = ColorType::ThreeDays) {
  QBDebug::LogFormat("MDGController->{}", channel, message);
}

std::string GameCode() { return GameUtils::s(eGameCode::grading__3DayCountdown); }

// Compares the day number and not the time that has passed, so 23:59 and 00:01 two minutes later
// are different days.
bool IsSameDayOfMonth(DateTime a, DateTime b) { return a.ToString("%d") == b.ToString("%d"); }

MDGStartTaskController& StartWindow() { return *Global::GetController<MDGStartTaskController>(); }
MDGSecondController& SecondWindow() { return *Global::GetController<MDGSecondController>(); }
MDGMainTaskController& TaskList() { return *Global::GetController<MDGMainTaskController>(); }
MDGPrizeWheelController& Wheel() { return *Global::GetController<MDGPrizeWheelController>(); }
MDGWithdrawTipsController& Tips() { return *Global::GetController<MDGWithdrawTipsController>(); }

void ShowBonus() {
  // Read once, so that all three windows show the same figure.
  const int bonus = MDGModel::Bonus();
  TaskList().SetBonus(bonus);
  StartWindow().SetBonus(bonus);
  SecondWindow().SetBonus(bonus);
}

}  // namespace

MDGController::MDGController() {
  SetModel<MDGModel>().MDGDurationHours = MDGDurationHours;
  ComponentRegistry::Register<QBMDGView>();
  // The windows' controllers come before the clock and the listeners, whose callbacks reach for
  // them through Global.
  MDGController::RegistSubController();
  InitMDGTime();
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&MDGController::LoginABServerSuc));
  InitListener();
}

void MDGController::RegistSubController() {
  Global::RegistController<MDGPrizeWheelController>();
  Global::RegistController<MDGStartTaskController>();
  Global::RegistController<MDGSecondController>();
  Global::RegistController<MDGMainTaskController>();
  Global::RegistController<MDGWithdrawTipsController>();
}

void MDGController::InitListener() {
  TaskRules::Listen(WhileAlive([this](const std::string& id) { TaskFinish(id); }));
  RegisterPlayAction(Share_ID, &TaskRules::InviteFriend);
}

// Starting up.

bool MDGController::MayAutoOpen() { return MDGModel::Inst().AutoOpen || SDKConfigSetting::Instance().threeDay; }

void MDGController::SetAutoOpen(bool state) {
  MDGModel& model = MDGModel::Inst();
  // Setting the same state again does nothing. Switching on after the login has to run the checks
  // here, because the login event, which stopped at MayAutoOpen, has already passed.
  if (std::exchange(model.AutoOpen, state) == state) return;
  if (state && !model.isInit && LoginUserInfo::IsLoggedIn()) LoginABServerSuc();
}

void MDGController::LoginABServerSuc() {
  if (!MayAutoOpen()) return Note("MDG:自动弹出条件不足", ColorType::Novice);
  // Written by MDGDoneCallback. It is kept on the device, so it ends the gift for whoever logs in
  // here.
  if (!Preferences::Inst().GetString(SaveKey::MDGFinish).empty()) return Note("该手机已完成过");
  if (!QBEntrance::Available()[QBEntrance::EntranceType::ThreeDayGift]) return Note("MDG :强制隐藏");
  if (!WithdrawAmount()) return Note("初始化失败，未获取到限额配置");
  // The tasks must be in the list before the chain can reach Initialise, which may count the login
  // task at once.
  if (InitMDGTask()) LoadGrading();
}

bool MDGController::InitMDGTask() {
  const auto configs = TaskRules::Configured(MDGKey);
  if (configs.empty()) {
    Note("未获取到Corvane配置");
    return false;
  }
  // Only the first configuration is used. Text that does not parse becomes an empty value, and if
  // ReadTasks gives nothing for it, the chain stops here.
  const auto tasks = TaskRules::ReadTasks<MDGTaskData>(JsonValue::Parse(configs.front()).value_or(JsonValue()));
  if (tasks) TaskList().InitTaskData(*tasks);
  return tasks.has_value();
}

void MDGController::LoadGrading() {
  const auto onReply = [this](const ExcitationRewardRes& res) {
    if (!res.Succeeded()) return Note("MDG结算信息获取失败！");
    const auto records =
        SDKMiniJson::Deserialize<MDGGrading>(res.data.adv.extensions).value_or(MDGGrading()).grading__3DayCountdown;
    // A missing record and one already taken both end the chain, so the gift stays closed.
    if (records.empty() || !records.front() || records.front()->taked != 0) {
      return Note("MDG结算信息获取成功，已经结算过！");
    }
    // Kept for the ending, which needs its award for the wheel and its level for the claim.
    m_MDGGrading3DayCountdown = records.front();
    Note("MDG结算信息获取成功，未结算过！");
    LoadWithdrawData();
  };
  ServerNet::Inst().BeginGame(GameCode(), WhileAlive(onReply));
}

void MDGController::LoadWithdrawData() {
  const auto onReply = [this](const WithdrawRecordResponse& res) {
    if (!res.Succeeded()) return Note("MDG提现信息获取失败");
    // Either sign of an earlier withdrawal is enough to stop.
    if (!res.data.list.empty() || res.data.total > 0) return Note("MDG提现信息获取成功，已经提现过了");
    Note("MDG提现信息获取成功，未提现");
    Initialise();
  };
  TaskRules::FetchHistory(WithdrawInnerView::TYPE_SMALL, WhileAlive(onReply));
}

void MDGController::Initialise() {
  // The check may pass again within a run, which is not another login.
  if (std::exchange(MDGModel::Inst().isInit, true)) return;
  // Must be set before CountLogin, whose reports CanDoTask would otherwise drop.
  m_CanDoTask = true;
  m_MDGStateCallback(true);
  // On a new day the clock's next step counts the login, once it has cleared yesterday's tasks.
  const auto last = MDGModel::CurDateTime(), now = MDGTime::Inst().CurTime;
  if (!last || (now && IsSameDayOfMonth(*last, *now))) CountLogin();
}

// The tasks.

bool MDGController::CanDoTask() const {
  // Progress counts only between the start and the end of the countdown, for a logged-in user who
  // passed the checks and has not finished.
  return LoginUserInfo::IsLoggedIn() && m_CanDoTask && !m_MDGTimeEnd && MDGModel::Inst().isInit &&
         MDGModel::IsStart() && !MDGModel::TaskFinshed() && !MDGModel::IsTimeUp();
}

void MDGController::TaskTurn(const std::string& taskId, bool open) {
  TaskList().SetTaskState(TaskRules::Normalize(taskId), open);
}

void MDGController::RegisterPlayAction(const std::string& taskId, Action act) {
  MDGTaskModel::Inst().RegisterPlayAction(TaskRules::Normalize(taskId), std::move(act));
}

void MDGController::UpdateProgress(const std::string& taskId, int value) {
  TaskFinish(TaskRules::Normalize(taskId), value);
}

void MDGController::TaskFinish(const std::string& id, const Callback<bool>& callback) {
  // Decided once, before the callback, so the caller is told exactly what then happens to the
  // report.
  const bool counts = CanDoTask();
  callback(counts);
  if (counts) TaskList().TaskFinish(id);
}

void MDGController::TaskFinish(const std::string& id, int value, const Callback<bool>& callback) {
  const bool counts = CanDoTask();
  callback(counts);
  if (counts) TaskList().TaskFinish(id, value);
}

void MDGController::CountLogin() {
  TaskFinish(Login_ID);
  TaskFinish(Activity_ID, TaskRules::ActiveDays());
}

void MDGController::TaskBtnOnClick(const std::string& id) {
  // The gift's windows close first, so that they do not cover what the task's action opens.
  Close();
  TrackTask(id, &TaskEvents::jump);
  MDGTaskModel::Inst().PlayActionBack(id);
}

void MDGController::TaskDoneCallback(const std::string& id) { TrackTask(id, &TaskEvents::done); }

void MDGController::MDGClaim() {
  // A login counted before the countdown began was dropped by CanDoTask, so both counts are made
  // again here. They land only if the model already says started.
  TaskFinish(Login_ID);
  AppsFlyerEventTracker::TrackEvent("3day_NumActiveUser");
  TaskFinish(Activity_ID, TaskRules::ActiveDays());
  mViewImp->OnDestroy(DismissReason::UserClose);
}

// The clock.

void MDGController::InitMDGTime() {
  // A gift that is finished or out of time needs no clock; Show handles both cases by itself.
  if (MDGModel::TaskFinshed() || MDGModel::IsTimeUp()) return;
  MDGTime::Inst().Init();
  MDGTime::Inst().AddListener(WhileAlive(&MDGController::TimeCallback));
}

void MDGController::TimeCallback(DateTime curTime) {
  if (!LoginUserInfo::IsLoggedIn() || !m_CanDoTask) return;
  const auto start = MDGModel::StartDateTime(), end = MDGModel::EndDateTime();
  // Before the countdown starts there are no dates to compare, and only the bonus moves.
  start&& end ? UpdateSeconds(curTime, *start, *end) : UpdateSecondsByNoStart();
}

void MDGController::UpdateSeconds(DateTime curTime, DateTime startTime, DateTime endTime) {
  // On the first tick the last time becomes the current one, so no day change is seen and the
  // bonus grows by 0 seconds.
  if (!MDGModel::CurDateTime()) MDGModel::SetCurDateTime(curTime);
  const DateTime last = MDGModel::CurDateTime().value_or(curTime);
  // Past the end no new day begins, so the tasks are not reset just before the ending.
  if (!IsSameDayOfMonth(last, curTime) && endTime > curTime) NextDay();
  m_TimeListener(curTime, startTime, endTime);
  // Measured from the stored time and not per tick, so time away counts: a last tick at 10:00:00
  // and the next at 10:05:00 add 300 seconds' worth. The stored time may therefore move on only
  // after this.
  MDGModel::AddBonusRandom(static_cast<std::int64_t>(curTime.SecondsSince(last)));
  TaskList().SetTimeSpan(endTime.SecondsSince(curTime));
  ShowBonus();
  MDGModel::SetCurDateTime(curTime);
  if (curTime < endTime) return;
  // Another tick past the end would come down here again and begin a second ending, so the clock
  // is closed first.
  MDGTime::Inst().Close();
  MDGEnd();
}

void MDGController::UpdateSecondsByNoStart() {
  // No stored time is used before the start, so each tick counts as one second.
  MDGModel::AddBonusRandom(1);
  ShowBonus();
}

void MDGController::NextDay() {
  // Refreshing after the count would wipe the login of the new day.
  TaskList().RefreshTask();
  CountLogin();
}

// The windows.

void MDGController::Show(const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  if (!LoginUserInfo::IsLoggedIn()) {
    Note("MDG礼包展示失败，SDK未初始化");
    return viewImp->OnFailed(ResultType::NotInitialized);
  }
  if (!MDGModel::Inst().isInit) {
    // AutoOpen is raised so that the checks do not stop at MayAutoOpen. This call opens no window;
    // the state callback fires once the checks have passed.
    MDGModel::Inst().AutoOpen = true;
    return LoginABServerSuc();
  }
  if (MDGModel::TaskFinshed()) {
    Note("MDG礼包展示失败，该用户完成过MDG了");
    return viewImp->OnFailed(ResultType::MaxLimit);
  }
  if (MDGModel::IsStart() && MDGModel::IsTimeUp()) return ShowEnding(viewImp);

  // Marks the first Show of this run. Before the start it is always the start window; after it,
  // the first Show brings the second window and later ones go straight to the task list.
  const bool greeted = std::exchange(m_isOpened, true);
  if (!MDGModel::IsStart()) {
    StartWindow().Show(viewImp);
  } else if (greeted) {
    TaskList().Show(viewImp);
  } else {
    SecondWindow().Show(viewImp);
  }
  // Without a host there is nobody to report to, and no close to tell the banner when to go.
  if (!viewImp) return;
  viewImp->OnShow();
  RoundRules::ShowBannerUntilDestroyed(std::make_shared<BIDataSource>("", "", "", "", "3day_banner"), viewImp);
}

void MDGController::Close() {
  Wheel().Close();
  CloseTaskWindows();
  Tips().Close();
}

void MDGController::CloseTaskWindows() {
  // These two tell their delegate nothing, which would leave the banner over the game.
  if (SecondWindow().GetView() || TaskList().GetView()) QBBannerWrapper::RemoveBanner();
  StartWindow().Close();
  SecondWindow().Close();
  TaskList().Close();
}

// The end.

void MDGController::MDGEnd() {
  // From here on CanDoTask refuses all progress, even while the wheel is still turning.
  m_MDGTimeEnd = true;
  CloseTaskWindows();
  if (MDGModel::IsCoreUser()) {
    // A core user's prize is the first withdrawal option and is not claimed here: after the spin
    // the tips window takes over. Anyone else gets the award of the grading record and has to
    // claim it.
    const auto prize = WithdrawAmount();
    if (!prize) return ToastNetworkError();
    return SpinFor(*prize, [] {
      AppsFlyerEventTracker::TrackEvent("3day_NumCoreUser");
      Tips().Show(true);
    });
  }
  if (!m_MDGGrading3DayCountdown) return;
  if (!m_MDGGrading3DayCountdown->award) return Log::Error("ShowPrizeWheel___award:");

  const float amount = m_MDGGrading3DayCountdown->award->amount;
  // The host is read when the claim is made, so a Show in the meantime counts. If the claim fails,
  // the tips window stays and offers a way to close it.
  const Action claim = WhileAlive([this] {
    ClaimAward(mViewImp, [] {
      if (const auto tips = Tips().GetView()) tips->OfferClose();
    });
  });
  SpinFor(amount, [amount, claim] {
    AppsFlyerEventTracker::TrackEvent("3day_NumEdgeUser");
    OfferClaim(amount, claim);
  });
}

void MDGController::ShowEnding(const ViewDelegarePtr& viewImp) {
  if (MDGModel::IsCoreUser()) return WithdrawAmount() ? Tips().Show(true) : ToastNetworkError();
  if (!m_MDGGrading3DayCountdown || !m_MDGGrading3DayCountdown->award) return;
  // The wheel has stopped in an earlier ending without a claim going through, so the claim is made
  // directly and there is no second spin.
  if (MDGModel::PrizeWheel()) return ClaimAward(viewImp, [] { Wheel().Close(); });

  const float amount = m_MDGGrading3DayCountdown->award->amount;
  const Action claim = WhileAlive([this, viewImp] { ClaimAward(viewImp, [] { Tips().Close(); }); });
  SpinFor(amount, [amount, claim] { OfferClaim(amount, claim); });
}

void MDGController::SpinFor(float amount, Action stopped) {
  Wheel().Show(GetPrizeWheelData(amount), kStopSlice, [stopped = std::move(stopped)] {
    // Recorded as soon as the wheel stops, so that leaving before the claim does not earn another
    // spin. The wheel closes last, after the next window has been asked for.
    MDGModel::SetPrizeWheel();
    stopped();
    Wheel().Close();
  });
}

void MDGController::OfferClaim(float amount, Action claim) {
  // The window is shown first, so that the amount and the claim action go to one that is open.
  Tips().Show(false);
  Tips().SetAmout(amount);
  Tips().AddDefultCoreClaimEvent(std::move(claim));
}

void MDGController::ClaimAward(const ViewDelegarePtr& viewImp, Action failed) {
  // A second tap while the request is out is ignored. The flag falls on any answer, so a failed
  // claim can be repeated.
  if (std::exchange(m_claiming, true)) return;
  const auto onReply = [this, viewImp, failed = std::move(failed)](const ExcitationRewardRes& res) {
    m_claiming = false;
    if (!res.Succeeded()) {
      failed();
      // A server that says why, such as a gift not yet over by its clock, is heard out.
      if (res.code > 0 && !res.msg.empty()) return PhoneInfoWrapper::Toast(res.msg, RoundRules::kToastSeconds);
      return ToastNetworkError();
    }
    Global::GetController<BoxSettleController>()->Show(std::make_shared<BIDataSource>(GameCode()), res.data.adv,
                                                       viewImp);
    // The gift is marked as finished only after a successful reply. A failure leaves the model as
    // it was, and the next Show offers the prize again.
    Tips().Close();
    Finish();
  };
  // The grading record must exist here; both callers check it before they offer a claim.
  ServerNet::Inst().EndGame(GameCode(), m_MDGGrading3DayCountdown->level, WhileAlive(onReply), /*showloading=*/true);
}

void MDGController::Finish() {
  MDGModel::SetTaskFinshed();
  MDGDoneCallback();
}

void MDGController::MDGDoneCallback() {
  // The listeners are told before the device is marked. That mark is what LoginABServerSuc reads
  // to keep the gift from starting again.
  m_MDGDoneCallback();
  Preferences::Inst().SetString(SaveKey::MDGFinish, "true");
}

std::vector<MDGPrizeWheelItemData> MDGController::GetPrizeWheelData(float amout) {
  const auto slice = [prize = Money::Of(amout).value_or(Money())](int times, Color color) {
    return MDGPrizeWheelItemData{"X" + prize.Times(times).Text(), color};
  };
  const auto white = slice(1, kWhite), yellow = slice(2, {1, .85f, .28f, 1});
  const auto green = slice(5, {.55f, .89f, .35f, 1}), red = slice(10, {1, .45f, .42f, 1});
  // Ten slices: five of the plain amount, three of double, one of five times and one of ten times.
  // An amount of 5 gives 5, 10, 25 and 50.
  return {white, yellow, white, yellow, white, yellow, white, green, white, red};
}

std::optional<float> MDGController::WithdrawAmount() {
  const WithdrawOptions& options = LoginUserInfo::smallWithdrawDatas();
  // Nothing while no withdrawal options are known, which stops the start-up and, at the end, leads
  // a core user to the network message.
  return options.empty() ? std::nullopt : std::optional(options.front().total);
}

void MDGController::ToastNetworkError() {
  PhoneInfoWrapper::Toast("Network error,please try again later.", RoundRules::kToastSeconds);
}

}  // namespace Quobin::SDK
