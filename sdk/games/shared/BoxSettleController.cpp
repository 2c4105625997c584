/*
 * Opens the settle dialog and carries out the doubling of its award. A round moves from `Offered`
 * to `Watching` while its video runs, then to `Requested`, and back to `Offered` when the video or
 * the request fails. The callbacks hold the `Settlement` themselves, so the doubling can finish
 * after the dialog is gone; `ViewOf` then decides whether there is still anything to redraw.
 */
#include "sdk/games/shared/BoxSettleController.h"

#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/games/shared/BoxSettleView.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using Doubling = Settlement::Doubling;

void SendDoubling(const IDataSource& source, Callback<const DoubledAwardInfo&> act,
                  Callback<const std::string&> failed) {
  ServerNet::Inst().DoubleReward(source.GetGameCode(), [act, failed](const DoubledRes& res) {
    // Each reply runs exactly one of the two callbacks.
    if (res.Succeeded()) return act(res.data);
    PhoneInfoWrapper::Toast(RoundRules::kNetworkToast, RoundRules::kToastSeconds);
    failed(RoundRules::kNoNetwork);
  });
}

}  // namespace

BoxSettleController::BoxSettleController() : ViewController(VPath::BoxSettlePath, ViewLayer::Hight) {
  SetModel<BoxSettleModel>();
}

void BoxSettleController::Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp, Action ok,
                               Action doubled) {
  // Stored even if the dialog doesn't open, so `sendGetDoubleData` can still double this round.
  dataSource = source;
  if (const auto view = Open()) {
    // Comes before the view's `Show`, which calls the host and may be answered with a close or
    // another round.
    view->AddBtnBack(std::move(ok), std::move(doubled));
    view->Show(adv, source, viewImp);
  }
}

void BoxSettleController::sendGetDoubleData(Callback<const DoubledAwardInfo&> act,
                                            Callback<const std::string&> failed) {
  if (!dataSource) return failed(RoundRules::kNoNetwork);
  SendDoubling(*dataSource, std::move(act), std::move(failed));
}

void BoxSettleController::SettleDouble(const std::shared_ptr<Settlement>& round, bool withVideo) {
  if (!withVideo) return RequestDoubling(round);

  const auto offerAgain = [round] {
    // Left set, it would put the feature's next ordinary video under the doubling placement.
    round->dataSource->IsDoubled = false;
    // Only a round that is still `Watching` goes back. If the payment has already moved it to
    // `Requested`, a late call here must not reopen the offer.
    if (round->doubling == Doubling::Watching) round->doubling = Doubling::Offered;
  };
  const auto failed = [round, offerAgain](const std::string& error) {
    offerAgain();
    round->TrackDoubleComplete(error);
  };
  // Set before the video starts, so that its callbacks find the right state and a second press of
  // the double button is ignored.
  round->doubling = Doubling::Watching;
  round->dataSource->IsDoubled = true;
  AdAdapter::ShowVideo(round->dataSource, WhileAlive([this, round] { RequestDoubling(round); }), failed, {},
                       offerAgain);
}

void BoxSettleController::RequestDoubling(const std::shared_ptr<Settlement>& round) {
  // A skipped video may pay late, when a second one has paid already.
  if (round->doubling == Doubling::Requested || round->doubling == Doubling::Done) return;
  // Marks the request as sent before it goes out; a second payment then stops at the check above.
  round->doubling = Doubling::Requested;
  SendDoubling(*round->dataSource, WhileAlive([this, round](const DoubledAwardInfo& data) { OnDoubled(*round, data); }),
               WhileAlive([this, round](const std::string& error) { OnDoublingRefused(*round, error); }));
}

void BoxSettleController::OnDoubled(Settlement& round, const DoubledAwardInfo& data) {
  // The award and the prop are added whether or not the dialog is still up. Only the booking, the
  // redraw and the display event depend on it.
  round.AddDoubling(data);
  round.CreditProp();
  // The request has booked the new totals; those of a round that is over may be older than another round's.
  if (const auto view = ViewOf(round)) {
    round.BookBalances();
    view->UpdateView();
    round.TrackDoubleDisplay();
  }
  round.TrackDoubleComplete();
  round.mViewImp->OnDoubleCompleted(data.rewards);
}

void BoxSettleController::OnDoublingRefused(Settlement& round, const std::string& error) {
  // Makes the double button work again, as it accepts presses only in this state.
  round.doubling = Doubling::Offered;
  PhoneInfoWrapper::ShowCenterToast(RoundRules::kNetworkToast, RoundRules::kToastSeconds);
  round.TrackDoubleComplete(error);
  // The claim link appears without its usual delay, so the player isn't held by an offer that has
  // just failed.
  if (const auto view = ViewOf(round)) view->OfferClaimLink();
}

Ref<BoxSettleView> BoxSettleController::ViewOf(const Settlement& round) const {
  const auto view = GetView();
  // A dialog that is open but shows another round counts as none, which keeps a late reply from
  // redrawing the wrong award.
  return view && view->Shows(round) ? view : Ref<BoxSettleView>();
}

}  // namespace Quobin::SDK
