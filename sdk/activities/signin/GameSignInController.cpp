/*
 * Runs the daily sign-in: it gets the current round, draws it in the window, claims the day and
 * tells the entrances what changed. The round comes from the model's cache or else from BeginGame,
 * and the answer to a claim goes back into that cache before the window is redrawn from it. Days
 * before the last are claimed here through EndGame; the last goes to the box pop-up, whose result
 * returns through the signInBoxOpened hook. SignToday is brought up to date before a signal fires,
 * because the entrance reads it when it is called.
 */
#include "sdk/activities/signin/GameSignInController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/signin/GameSignInView.h"
#include "sdk/activities/signin/QBSignInView.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

std::string GameCode() { return GameUtils::s(eGameCode::checkin); }

// DayEvent(3, "double") gives Checkin_3day_double.
std::string DayEvent(int day, std::string_view what) { return fmt::format("Checkin_{}day_{}", day, what); }

void NameDoubleEvents(IDataSource& dataSource, int day) {
  dataSource.ui_double_click = DayEvent(day, "double");
  dataSource.ui_double_complete = DayEvent(day, "double_adcomplete");
}

void ToastNetworkError() { PhoneInfoWrapper::Toast(RoundRules::kNetworkToast, RoundRules::kToastSeconds); }

}  // namespace

GameSignInController::GameSignInController() : ViewController(VPath::GameSignInPath, ViewLayer::Middle) {
  SetModel<GameSignInModel>();
  ComponentRegistry::Register<QBSignInView>();
  // The box pop-up settles the last day by itself, so its result comes in here and not through
  // SendEndGame. Reflesh may already have announced completion, so a listener must bear hearing it
  // twice.
  RoundHooks::Inst().signInBoxOpened = WhileAlive([this](const DataSourcePtr& dataSource, const Adv& data) {
    Reflesh(dataSource, data);
    SignInComplete(true);
  });
  DayWatch::Inst().newDay.Add(WhileAlive(&GameSignInController::OnNewDay));
}

void GameSignInController::Show(eGameCode /*gamecode*/, const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  SendGetBeginData(WhileAlive([this, viewImp](const Adv* round) {
    if (round) return ShowRound(*round, viewImp);
    ToastNetworkError();
    AppsFlyerEventTracker::Track(eventGameTrack::Checkin_beginfailed, {"reason", RoundRules::kNoNetwork});
    viewImp->OnFailed(ResultType::NetError);
  }));
}

void GameSignInController::ShowRound(const Adv& round, const ViewDelegarePtr& viewImp) {
  AppsFlyerEventTracker::Track(eventGameTrack::Checkin_beginsucceed);
  // A record is certain here: SendGetBeginData passes on only rounds that Cache has accepted, and
  // null otherwise.
  const CheckInfo info = CheckInfo::Of(round).value();
  QBDebug::Log("GameSignInController->请求当前签到信息" + ToJson(info), ColorType::Sigin);
  const auto view = BaseView::CheckView(viewName) ? GetView() : Open();
  if (!view) return viewImp->OnFailed(ResultType::Unknown);

  // The stored count follows the server: with today at 3, an unclaimed day gives 2 claimed days
  // and a claimed one gives 3.
  GameSignInModel::Inst().SignToday = info.Claimed();
  GameSignInModel::SetSignDays(info.Claimed() ? info.today : info.today - 1);
  const auto dataSource = std::make_shared<BIDataSource>(GameCode(), AdScene::CHECKIN_VIDEO, AdScene::CHECKIN_DOUBLE,
                                                         AdScene::CHECKIN_INS, AdScene::CHECKIN_BANNER);
  view->ShowBox(dataSource, info, RoundRules::WrapLastingWindow(viewImp));
  if (info.Finished()) SignInComplete(true);
  AdAdapter::ShowBanner(dataSource);
  viewImp->OnShow();
}

void GameSignInController::Close() {
  // ShowRound puts the banner up only once it has a view, so without one there is no banner of
  // this window to take down.
  if (mBaseView) QBBannerWrapper::RemoveBanner();
  ViewController::Close();
}

// The pointer given to act holds only during the call, since it points at a local copy or into the
// reply. Whoever needs the round later must copy it.
void GameSignInController::SendGetBeginData(Callback<const Adv*> act) {
  // A copy, since whoever is told may refresh the cache.
  if (const auto cached = GameSignInModel::Inst().beginData) return act(&*cached);
  ServerNet::Inst().BeginGame(GameCode(), WhileAlive([act](const ExcitationRewardRes& res) {
                                // A successful reply whose round has no readable day counts as a
                                // failed begin too, so act gets either null or a round with a
                                // CheckInfo.
                                const bool begun = res.Succeeded() && GameSignInModel::Inst().Cache(res.data.adv);
                                act(begun ? &res.data.adv : nullptr);
                                AppsFlyerEventTracker::Track(begun ? eventGameTrack::Checkin_beginsucceed
                                                                   : eventGameTrack::Checkin_beginfailed);
                              }));
}

void GameSignInController::Claim(const DataSourcePtr& dataSource, const CheckInfo& shown,
                                 const ViewDelegarePtr& viewImp) {
  // m_claiming covers a request in flight. The last day never sets it, as the box does the asking,
  // so the open box window is what stops a second tap there.
  if (m_claiming || BaseView::CheckView("BoxGameView")) return;
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  AppsFlyerEventTracker::Track(eventGameTrack::Checkin_checkinUser);
  AppsFlyerEventTracker::Track(DayEvent(shown.today, "request"));
  if (shown.today == kSignInDays && !shown.Claimed()) return OpenLastBox(dataSource, viewImp);

  // Runs after SendEndGame has cached the settled round. The double events must be named before
  // the settle dialog receives the data source; if the reply has no record, the day that was on
  // screen names them.
  const auto settle = [this, dataSource, viewImp, day = shown.today](const Adv& settled) {
    QBDebug::Log(ToJson(settled.extensions), ColorType::Sigin);
    Redraw(settled);
    const auto info = CheckInfo::Of(settled);
    NameDoubleEvents(*dataSource, info ? info->today : day);
    Global::GetController<BoxSettleController>()->Show(dataSource, settled, viewImp);
  };
  OpenBox(WhileAlive(settle), shown.today);
}

void GameSignInController::OpenBox(Callback<const Adv&> act, int today) {
  const auto claimed = [act, today](const ExcitationRewardData& data) {
    AppsFlyerEventTracker::Track(DayEvent(today, "request_suc"));
    // act runs before SignToday and the day count change, so it must work from the round it is
    // given and not from HasSignToday or HasSignDays.
    act(data.adv);
    GameSignInModel::Inst().SignToday = true;
    GameSignInModel::SetSignDays(GameSignInModel::SignDays() + 1);
  };
  SendEndGame(claimed, WhileAlive([this, today](const MsgAckRoot& reply) {
                AppsFlyerEventTracker::Track(DayEvent(today, "request_failed"),
                                             {"reason", fmt::format("{}: {}", reply.code, reply.msg)});
                // A refusal says why (the day taken on another device, or not begun yet); anything else is the
                // network's. Either way Get stays only if the books still owe the day.
                if (reply.code > 0 && !reply.msg.empty()) {
                  PhoneInfoWrapper::Toast(reply.msg, RoundRules::kToastSeconds);
                  return AskWhatTheBooksHold();
                }
                // Without a clear refusal the outcome of the claim is open, so the question waits
                // for the ledger instead of going out at once.
                Server::Ledger::Inst().WhenSettled(WhileAlive(&GameSignInController::AskWhatTheBooksHold));
                ToastNetworkError();
              }));
}

void GameSignInController::SendEndGame(Callback<const ExcitationRewardData&> act,
                                       Callback<const MsgAckRoot&> faildBack) {
  // The flag is cleared first, whatever the outcome, so that a failed claim can be tried again. On
  // success the order is cache, act, Todayfinish: act updates the model, and the listeners then
  // find the day marked as claimed.
  const auto answered = [this, act, faildBack](const ExcitationRewardRes& res) {
    m_claiming = false;
    if (!res.Succeeded()) return faildBack(res);
    GameSignInModel::Inst().Cache(res.data.adv);
    act(res.data);
    Todayfinish();
  };
  // Raised before the request goes out, so that even an answer given at once would leave it
  // lowered.
  m_claiming = true;
  ServerNet::Inst().EndGame(GameCode(), WhileAlive(answered), /*showloading=*/true);
}

void GameSignInController::OpenLastBox(const DataSourcePtr& dataSource, const ViewDelegarePtr& viewImp) {
  // The box reports under the names it finds in the data source, here Checkin_7day_request and its
  // two outcomes.
  dataSource->request = DayEvent(kSignInDays, "request");
  dataSource->request_suc = DayEvent(kSignInDays, "request_suc");
  dataSource->request_failed = DayEvent(kSignInDays, "request_failed");
  NameDoubleEvents(*dataSource, kSignInDays);
  // Giving up on a box that would not open leaves the window up, so the host must not hear of a close.
  Global::GetController<BoxGameController>()->Show(dataSource, GameSignInModel::Inst().beginData.value_or(Adv()),
                                                   std::make_shared<ForwardingViewDelegare>(viewImp));
}

void GameSignInController::Reflesh(const DataSourcePtr& /*dataSource*/, const Adv& data) {
  // Left in the cache, the unclaimed round would offer the last day again.
  const auto info = GameSignInModel::Inst().Cache(data);
  GameSignInModel::Inst().SignToday = true;
  Redraw(data);
  // Only a record that says otherwise keeps the activity going. A settled box without a readable
  // record counts as the end, and the count goes straight to 7.
  if (info && !info->Finished()) return;
  GameSignInModel::SetSignDays(kSignInDays);
  SignInComplete(true);
}

void GameSignInController::Redraw(const Adv& settled) const {
  // The window may have been closed while the claim was on its way; the model is updated all the
  // same.
  if (const auto view = GetView()) view->ShowClaimed(CheckInfo::Of(settled));
}

void GameSignInController::RegeistSignInComplete(Callback<bool> action) {
  // With seven days stored the answer is known, so the server is not asked and the action is not
  // kept for later signals.
  if (HasSignDays() >= kSignInDays) return action(true);
  // Added before the request, so that the new listener is among those who hear the answer.
  signincomplete.Add(std::move(action));
  ServerNet::Inst().BeginGame(GameCode(), WhileAlive(&GameSignInController::OnCompletionAnswered));
}

void GameSignInController::OnCompletionAnswered(const ExcitationRewardRes& res) {
  GameSignInModel& model = GameSignInModel::Inst();
  const auto info = res.Succeeded() ? model.Cache(res.data.adv) : std::nullopt;
  if (info) {
    model.SignToday = info->Claimed();
  } else {
    mViewImp->OnFailed(ResultType::NetError);
  }
  // A failed answer is announced as not complete, which keeps the entrance visible, while
  // SignToday stays as it was.
  SignInComplete(info && info->Finished());
}

void GameSignInController::AskWhatTheBooksHold() {
  // The cached round would offer the day that the books may have paid.
  GameSignInModel::Inst().beginData.reset();
  ServerNet::Inst().BeginGame(GameCode(), WhileAlive([this](const ExcitationRewardRes& res) {
                                const auto info =
                                    res.Succeeded() ? GameSignInModel::Inst().Cache(res.data.adv) : std::nullopt;
                                // A failure or an unclaimed day changes nothing on screen, so Get
                                // stays and the user can try again.
                                if (!info || !info->Claimed()) return;
                                GameSignInModel::Inst().SignToday = true;
                                // Set outright and not raised by one: if the claim of day 3 was
                                // paid but its answer lost, the record says 3 and the count
                                // becomes 3, however often this is asked.
                                GameSignInModel::SetSignDays(info->today);
                                Redraw(res.data.adv);
                                Todayfinish();
                              }));
}

void GameSignInController::OnNewDay() {
  // The cached round is of another day: kept, it would offer nothing until a restart.
  GameSignInModel::Inst().beginData.reset();
  // Without listeners there is nobody to tell, and after seven days there is no new state to
  // learn.
  if (signincomplete.Empty() || HasSignDays() >= kSignInDays) return;
  // The entrances learn of the new day's state; a failure leaves them as they are, and the next Show asks again.
  ServerNet::Inst().BeginGame(GameCode(), WhileAlive([this](const ExcitationRewardRes& res) {
                                const auto info =
                                    res.Succeeded() ? GameSignInModel::Inst().Cache(res.data.adv) : std::nullopt;
                                if (!info) return;
                                GameSignInModel::Inst().SignToday = info->Claimed();
                                SignInComplete(info->Finished());
                              }));
}

}  // namespace Quobin::SDK
