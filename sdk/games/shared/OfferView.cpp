/*
 * Takes an offer's window from opening to either a refusal or the settle dialog. `TakeOffer` locks
 * the ways out and chains the video to the end request; a failure in either comes back through one
 * unlocking step, so the player can try again. After a win, `HandOver` opens the settle dialog and
 * closes the window. The close button's `interactable` flag doubles as the mark that a try is
 * under way.
 */
#include "sdk/games/shared/OfferView.h"

#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

void OfferView::OnCreate() {
  Node& view = GetNode();
  closeBtn = &view.At<Button>("closebtn");
  nothanksbtn = {*this, view.At("NothanksBtn")};
  nothanksbtn.Hide();
  m_hint = &view.At("hint");
  m_retry = &view.At("retry");
  // Both buttons share one handler, so closing the window counts as a refusal too.
  for (const char* button : {"NothanksBtn", "closebtn"}) {
    view.At<Button>(button).onClick.Add(WhileAlive(&OfferView::OnNothanksBtn_Click));
  }
}

void OfferView::Show(const Adv& adv, const DataSourcePtr& source, const ViewDelegarePtr& viewImp) {
  SetRound(adv, source, viewImp);
  RoundRules::NameSettleEvents(*source, mCtr->Game().family);
  // A round shown during a try is stored, but the buttons stay locked. If the try misses, the
  // unlocking step sets the marks from the new round.
  if (IsOpening()) return;
  ShowVideoMarks(NeedsVideo());
  nothanksbtn.ShowLater();
}

void OfferView::TakeOffer(Callback<const Adv&> won, Action missed) {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  nothanksbtn.Hide();
  closeBtn->interactable = false;
  m_hint->SetActive(false);
  m_retry->SetActive(false);
  dataSource->Track(mCtr->Game().PageEvent("adclick"), {"ad_need", AdNeed()});

  // Serves a failed or skipped video as well as a refused end request. The hint returns only while
  // the retry text is hidden, and the marks are worked out anew because a video that has paid is
  // not asked for again.
  const Action unlock = [this, missed] {
    nothanksbtn.Show();
    closeBtn->interactable = true;
    m_hint->SetActive(!m_retry->IsActive());
    ShowVideoMarks(NeedsVideo());
    missed();
  };
  ShowVideo([this, won, unlock] { RequestAward(won, unlock); }, unlock);
}

void OfferView::ShowVideo(Action success, Action failed) {
  const auto notShown = [this, failed](const std::string& error) {
    TrackFailure(mCtr->Game().videoFailure, error);
    failed();
  };
  AfterVideo({.paid = std::move(success), .failed = notShown, .skipped = failed});
}

void OfferView::RequestAward(Callback<const Adv&> won, Action missed) {
  const auto accepted = [this, won](const Adv& data) {
    dataSource->Track(mCtr->Game().PageEvent("complete"), {"ad_need", AdNeed(), "result", 1});
    won(data);
  };
  const auto refused = [this, missed](const std::string& msg) {
    // Set before `missed`, which reads it to decide whether the hint comes back; the other way
    // round, both texts would show.
    m_retry->SetActive(true);
    missed();
    TrackFailure(mCtr->Game().endFailure, msg);
  };
  // `WhenWon` does its work even if the window has gone, so that a prop is still credited. A
  // refusal matters only to the window and is dropped with it.
  mCtr->SendEnd(WhenWon(accepted), WhileAlive(refused));
}

void OfferView::TrackFailure(std::string_view reason, std::string_view ownText) const {
  dataSource->Track(mCtr->Game().PageEvent("complete"),
                    {"ad_need", AdNeed(), "result", 0, "reason", reason.empty() ? ownText : reason});
}

void OfferView::HandOver() {
  // Bound to the controller because this window closes below, while the dialog can still be open.
  const Action claimed = mCtr->WhileAlive(&OfferController::OnClaimed);
  const bool opensFirst = mCtr->Game().tracksOpenedDialog;
  if (opensFirst) Settle(claimed);
  dataSource->Track(fmt::format("{}_settleui_uidisplay", mCtr->Game().family), {"ad_need", AdNeed()});
  dataSource->Track(dataSource->multiple_settle_uidisplay, {"ad_need", AdNeed()});
  // `Settle` takes the won round out of the view, so closing afterwards finds nothing left to
  // credit.
  if (!opensFirst) Settle(claimed);
  // Told of the award, the host may have removed the window.
  if (IsAlive()) Close();
}

void OfferView::OnNothanksBtn_Click() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  // Without a round there is nothing to count, track or report.
  if (!dataSource) return Close();
  const OfferGame& game = mCtr->Game();
  const auto track = [&] { dataSource->Track(game.PageEvent("nothanksclick"), {"ad_need", AdNeed()}); };
  mCtr->Pacing().Refuse(dataSource, mViewImp);
  if (game.tracksRefusalFirst) track();
  mViewImp->OnDestroy(DismissReason::UserClose);
  if (IsAlive()) Close();
  if (!game.tracksRefusalFirst) track();
}

}  // namespace Quobin::SDK
