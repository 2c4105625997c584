#pragma once

#include "sdk/cashout/nwd/NWDModel.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The new user's withdrawal: a short list of tasks, and once they are all done a small prize to withdraw.
class NWDController : public BaseController {
 public:
  NWDController();
  [[nodiscard]] static NWDController& Inst() { return *Global::GetController<NWDController>(); }

  /// Opens whichever window is due. Before the activity is initialised it only runs the start-up check, and reports
  /// nothing.
  void Show(const ViewDelegarePtr& viewImp);
  /// For when nobody waits for the outcome.
  void ShowByItself() { Show(std::make_shared<ViewImp>()); }
  /// Whether a window has been opened in this run.
  [[nodiscard]] bool HasComeUp() const { return m_opened; }
  /// Closes every window of the activity, and reports `DeveloperClose`.
  void Close() override;
  void SetAutoOpen(bool state);

  /// Told whether the entry button is to show. Adding one opens a start window that is due.
  void AddStateListener(engine::Callback<bool> cb);
  /// Told when the prize has been withdrawn; and after each count, whether every task is done.
  void AddDoneListener(engine::Action cb) { m_DoneCallback.Add(std::move(cb)); }
  void AddTaskFinish(engine::Callback<bool> cb) { m_TaskFinishBack.Add(std::move(cb)); }
  void DoStateBack(bool show) const { m_StateCallback(show); }
  void DoTaskFinish(bool allDone) const { m_TaskFinishBack(allDone); }

  static void RegisterPlayAction(const std::string& taskId, engine::Action act);
  static void UpdateProgress(const std::string& taskId, int value);
  static void TaskTurn(const std::string& taskId, bool open);
  /// Adds to a task's count, once the activity is initialised.
  static void TaskFinish(const std::string& taskId, int value);
  /// These two raise it to `value`.
  static void TaskFinish(const std::string& id, int value, const engine::Callback<bool>& callback);
  static void FinishTotal(const std::string& taskId, int value);
  void TaskBtnOnClick(const std::string& id);

  /// The prize has been withdrawn.
  void Finish();

 protected:
  virtual void RegistSubController();

 private:
  void LoginABServerSuc();
  [[nodiscard]] static bool LoadTasks();
  void OnHistory(const WithdrawRecordResponse& res, float amount);
  void Initialise();

  engine::Signal<bool> m_StateCallback, m_TaskFinishBack;
  engine::Signal<> m_DoneCallback;
  ViewDelegarePtr mViewImp;
  bool m_opened = false;
};

}  // namespace Quobin::SDK
