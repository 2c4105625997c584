/*
 * Runs a game whose window stays open from one round to the next. A round comes either from the
 * server, at the player's request, or ready-made with its data source; both paths meet in the
 * `Show` that opens or reuses the window. `m_state` holds the data of the current round and the
 * level reached, and each accepted end request replaces it with the data for the next round. The
 * data source also identifies the series, which is how a late reply is told from a current one.
 */
#include "sdk/games/shared/SeriesController.h"

#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/games/shared/RoundRules.h"
#include "sdk/games/shared/SeriesView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

void ToastNetworkError() { PhoneInfoWrapper::Toast(SeriesGame::kNetworkToast, RoundRules::kToastSeconds); }

}  // namespace

std::string SeriesGame::PageEvent(std::string_view name) const { return fmt::format("{}_{}_{}", family, page, name); }

void SeriesController::Show(const ViewDelegarePtr& viewImp) {
  if (!m_game.gate.Admits(viewImp)) return;
  // Failures go to the delegate passed in, because `mViewImp` may still belong to an earlier
  // window.
  RequestRound([this, viewImp](const Adv& adv) { ShowBegun(adv, viewImp); },
               [this, viewImp](const MsgAckRoot& res) { m_game.gate.Refuse(viewImp, ResultType::NetError, res.msg); });
}

void SeriesController::Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  // The state below is replaced as a whole, so the level of an earlier series falls back to its
  // default.
  dataSource = source;
  *m_state = {.beginData = adv};
  Show(adv, viewImp);
}

void SeriesController::Show(const Adv& adv, const ViewDelegarePtr& viewImp) {
  if (!dataSource) StandAlone();
  mViewImp = viewImp;
  const Ref<SeriesView> view = OpenSeriesView();
  if (!view) return viewImp->OnFailed(ResultType::Unknown);

  // Levels are tracked from 1, so level 0 is sent as 1. The `1LL` widens the sum, which keeps the
  // largest int from overflowing.
  dataSource->Track(m_game.PageEvent("uidisplay"), {"ad_need", adv.ads.reality.video, "level", adv.level + 1LL});
  // The view gets the wrapped delegate, which passes on dismissals only; `OnShow` goes to the
  // host's own delegate below.
  view->Show(adv, RoundRules::WrapLastingWindow(viewImp), dataSource);
  // Told of a record that cannot be read, the host may have removed the window.
  if (!view) return;
  AdAdapter::ShowBanner(dataSource);
  viewImp->OnShow();
}

Ref<SeriesView> SeriesController::OpenSeriesView() {
  const bool isOpen = BaseView::CheckView(viewName);
  const Ref<SeriesView> view = dynamic_cast<SeriesView*>((isOpen ? mBaseView : OpenWindow()).Get());
  // A window that is already open was attached when it was made, so it is only given the new
  // round.
  if (view && !isOpen) view->Attach(*this, m_playComplete);
  return view;
}

void SeriesController::Remove(eGameCode gameCode) {
  if (!dataSource || dataSource->GetGameCode() != EnumName(gameCode)) return;
  Close();
  mViewImp->OnDestroy(DismissReason::DeveloperClose);
}

void SeriesController::Close() {
  // Checked before the base class closes the window. Without a window, the banner on screen is
  // left alone.
  if (mBaseView) QBBannerWrapper::RemoveBanner();
  BaseController::Close();
}

void SeriesController::StandAlone() {
  // Makes a new object on each call, even for the same code. `SendGameEnd` compares these
  // pointers, so a reply to the previous series no longer matches.
  dataSource = std::make_shared<BIDataSource>(GameUtils::s(m_game.code), m_game.videoId, m_game.doubleId, m_game.insId,
                                              m_game.bannerId);
}

void SeriesController::ShowBegun(const Adv& adv, const ViewDelegarePtr& viewImp) {
  StandAlone();
  Show(adv, viewImp);
  // Asked for by the player, not dealt by the dispatcher: SPIN is what the next tap is meant for.
  if (mBaseView) mBaseView->TakeTheNextTap();
  AppsFlyerEventTracker::Track(m_game.gate.touchOff, {"result", 1});
}

void SeriesController::SendBeginGame(Callback<const Adv&> act) {
  RequestRound(std::move(act),
               [this](const MsgAckRoot& res) { m_game.gate.Refuse(mViewImp, ResultType::NetError, res.msg); });
}

void SeriesController::RequestRound(Callback<const Adv&> act, Callback<const MsgAckRoot&> failed) {
  const auto answered = [this, act, failed](const ExcitationRewardRes& res) {
    if (!res.Succeeded()) {
      ToastNetworkError();
      return failed(res);
    }
    // Stored before `act` runs, so that whatever it calls already finds the new round in the
    // state.
    m_state->beginData = res.data.adv;
    act(res.data.adv);
  };
  ServerNet::Inst().BeginGame(EnumName(m_game.code), WhileAlive(answered), true);
}

void SeriesController::SendGameEnd(Callback<const Adv&> act, Callback<const MsgAckRoot&> failed) {
  if (!dataSource) StandAlone();
  // The source and delegate are kept from the time of the request. If the window has moved to
  // another series by the time of the reply, `act` still runs, but the state is left alone;
  // otherwise level 2 becomes 3, for example.
  const auto answered = [this, act, failed, source = dataSource, viewImp = mViewImp](const ExcitationRewardRes& res) {
    if (!res.Succeeded()) {
      failed(res);
      ToastNetworkError();
      // The empty result tells the host that the round is over without an award, for games that
      // ask for this.
      if (m_game.reportsFailedEnd) viewImp->OnSettleCompleted({});
      return;
    }
    // The window may have been opened on another round since.
    if (source == dataSource) *m_state = {.beginData = res.data.adv, .level = m_state->level + 1};
    act(res.data.adv);
  };
  ServerNet::Inst().EndGame(dataSource->GetGameCode(), WhileAlive(answered));
}

}  // namespace Quobin::SDK
