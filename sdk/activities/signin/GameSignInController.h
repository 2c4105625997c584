#pragma once

#include "sdk/activities/signin/GameSignInModel.h"

namespace Quobin::SDK {

class GameSignInView;

/// One award a day, for seven days. The server keeps the progress; the last day is claimed through the box pop-up.
class GameSignInController : public ViewController<GameSignInView> {
 public:
  GameSignInController();

  /// The host hears `OnFailed(NetError)`; or `OnShow`, what the settle dialog reports, and `OnDestroy(UserClose)`.
  void Show(eGameCode gamecode, const ViewDelegarePtr& viewImp);
  /// Reports nothing.
  void Close() override;

  /// Claims the day on screen, unless a claim is under way. It is seen through even if the window closes.
  void Claim(const DataSourcePtr& dataSource, const CheckInfo& shown, const ViewDelegarePtr& viewImp);
  /// The cached round at once, or else a new one; null when there is none to be had.
  void SendGetBeginData(engine::Callback<const Adv*> act);
  /// Claims one of the days 1 to 6. `act` runs only on success.
  void OpenBox(engine::Callback<const Adv&> act, int today);
  void SendEndGame(engine::Callback<const ExcitationRewardData&> act, engine::Callback<const MsgAckRoot&> faildBack);
  /// Takes over the round that the last day's box has settled.
  void Reflesh(const DataSourcePtr& dataSource, const Adv& data);

  /// Asks the server, and tells every listener whether all days are done. Once they are, only `action` is told.
  void RegeistSignInComplete(engine::Callback<bool> action);
  /// `act` runs after each claim of a day 1 to 6.
  void RegisterTodayComplete(engine::Action act) { Todayfinish.Add(std::move(act)); }
  void SignInComplete(bool complete) const { signincomplete(complete); }

  [[nodiscard]] static bool HasSignToday() { return GameSignInModel::Inst().SignToday; }
  [[nodiscard]] static int HasSignDays() { return GameSignInModel::SignDays(); }

 private:
  void ShowRound(const Adv& round, const ViewDelegarePtr& viewImp);
  void OpenLastBox(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp);
  void Redraw(const Adv& settled) const;
  void OnCompletionAnswered(const ExcitationRewardRes& res);
  void OnNewDay();
  /// Asks again after a claim that failed or was refused, which the books may show paid after all, here or on
  /// another device, and shows the day done if so.
  void AskWhatTheBooksHold();

  engine::Signal<bool> signincomplete;
  engine::Signal<> Todayfinish;
  /// The host of the last `Show`.
  ViewDelegarePtr mViewImp;
  bool m_claiming = false;
};

}  // namespace Quobin::SDK
