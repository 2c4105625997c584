#pragma once

#include <optional>
#include <vector>

#include "sdk/cashout/mdg/MDGModel.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

struct MDGPrizeWheelItemData;

struct Grading3DayCountdownAward {
  /// In dollars.
  float amount = 0;
  int extra = 0;
  std::string currency;
  int id = 0, awardType = 0;
  ENGINE_RECORD(amount, extra, currency, id, awardType)
};

/// What the server pays a player who falls short of the withdrawal. `taked` is 0 until it has.
struct Grading3DayCountdown {
  std::optional<Grading3DayCountdownAward> award;
  int level = 0, taked = 0;
  ENGINE_RECORD(award, level, taked)
};

struct MDGGrading {
  std::vector<std::optional<Grading3DayCountdown>> grading__3DayCountdown;
  ENGINE_RECORD(grading__3DayCountdown)
};

/// The three-day gift: 72 hours of daily tasks, once for each player. Whoever has earned a dollar by then (a core user)
/// may withdraw a prize; anybody else (an edge user) gets a smaller award.
class MDGController : public BaseController {
 public:
  /// Told the current moment, the start and the end.
  using TimeListener = engine::Callback<DateTime, DateTime, DateTime>;

  MDGController();
  [[nodiscard]] static MDGController& Inst() { return *Global::GetController<MDGController>(); }

  /// Opens whichever window is due. Before the gift is initialised it only runs the start-up check, and reports
  /// nothing.
  void Show(const ViewDelegarePtr& viewImp);
  /// Closes every window of the gift.
  void Close() override;
  void SetAutoOpen(bool state);
  /// By the host's word or by the settings.
  [[nodiscard]] static bool MayAutoOpen();

  void TaskTurn(const std::string& taskId, bool open);
  void RegisterPlayAction(const std::string& taskId, engine::Action act);
  void UpdateProgress(const std::string& taskId, int value);
  /// `callback` first hears whether tasks count now.
  void TaskFinish(const std::string& id, const engine::Callback<bool>& callback = {});
  void TaskFinish(const std::string& id, int value, const engine::Callback<bool>& callback = {});
  [[nodiscard]] bool CanDoTask() const;
  void TaskBtnOnClick(const std::string& id);
  static void TaskDoneCallback(const std::string& id);

  /// Told when the gift is initialised; when it is over for good; and each second while it runs.
  void AddMDGStateListener(engine::Callback<bool> cb) { m_MDGStateCallback.Add(std::move(cb)); }
  void AddMDGDoneListener(engine::Action cb) { m_MDGDoneCallback.Add(std::move(cb)); }
  void AddTimeListener(TimeListener cb) { m_TimeListener.Add(std::move(cb)); }

  /// The three days have begun; they are over.
  void MDGClaim();
  void MDGEnd();
  /// Whether a window has been opened in this run, on request or at the end.
  [[nodiscard]] bool HasComeUp() const { return m_isOpened || m_MDGTimeEnd; }
  /// The prize was claimed, withdrawn or abandoned.
  void Finish();
  void MDGDoneCallback();

  [[nodiscard]] static std::vector<MDGPrizeWheelItemData> GetPrizeWheelData(float amout);
  /// A core user's prize; nothing when the server lists none.
  [[nodiscard]] static std::optional<float> WithdrawAmount();
  static void ToastNetworkError();

 protected:
  virtual void RegistSubController();

 private:
  void InitListener();
  void LoginABServerSuc();
  [[nodiscard]] static bool InitMDGTask();
  void LoadGrading();
  void LoadWithdrawData();
  void Initialise();
  void CountLogin();

  void InitMDGTime();
  void TimeCallback(DateTime curTime);
  void UpdateSeconds(DateTime curTime, DateTime startTime, DateTime endTime);
  static void UpdateSecondsByNoStart();
  void NextDay();

  /// Closes the windows of a gift that is on offer or running.
  static void CloseTaskWindows();
  void ShowEnding(const ViewDelegarePtr& viewImp);
  static void SpinFor(float amount, engine::Action stopped);
  static void OfferClaim(float amount, engine::Action claim);
  /// Sends nothing while an earlier claim is under way.
  void ClaimAward(const ViewDelegarePtr& viewImp, engine::Action failed);

  bool m_CanDoTask = false, m_MDGTimeEnd = false, m_isOpened = false, m_claiming = false;
  std::optional<Grading3DayCountdown> m_MDGGrading3DayCountdown;
  ViewDelegarePtr mViewImp;
  engine::Signal<DateTime, DateTime, DateTime> m_TimeListener;
  engine::Signal<bool> m_MDGStateCallback;
  engine::Signal<> m_MDGDoneCallback;
};

}  // namespace Quobin::SDK
