/*
 * Carries a reward round from its video to its settlement, so that a prop won is credited even if
 * the window goes first. `WhenWon` parks the won round in `m_won`, and either `Settle` or
 * `CreditUnsettled` takes it out. Taking it out empties the field, so the two cannot both handle
 * the same win.
 */
#include "sdk/games/shared/RoundView.h"

#include "sdk/core/ads/AdAdapter.h"
#include "sdk/games/shared/BoxSettleController.h"
#include "sdk/games/shared/Settlement.h"

namespace Quobin::SDK {

using namespace engine;

void RoundView::SetRound(const Adv& adv, DataSourcePtr source, ViewDelegarePtr viewImp) {
  mAdv = adv;
  dataSource = std::move(source);
  mViewImp = std::move(viewImp);
}

void RoundView::AfterVideo(VideoOutcomes outcomes) {
  if (!NeedsVideo()) return outcomes.paid();

  // Whichever outcome comes first empties the rest.
  const auto pending = std::make_shared<VideoOutcomes>(std::move(outcomes));
  const auto paid = [this, pending] {
    // Set even when a skip came first and has emptied the outcomes, so a late reward spares the
    // next try its video. After a refused end request it does the same.
    m_videoPaid = true;
    std::exchange(*pending, {}).paid();
  };
  const auto failed = [pending](const std::string& error) { std::exchange(*pending, {}).failed(error); };
  const auto skipped = [pending] { std::exchange(*pending, {}).skipped(); };
  AdAdapter::ShowVideo(dataSource, WhileAlive(paid), WhileAlive(failed), {}, WhileAlive(skipped));
}

Callback<const Adv&> RoundView::WhenWon(Callback<const Adv&> then) {
  // The source and delegate are those at the time of the request, so a round stored before the
  // reply arrives does not replace them.
  return [view = Ref<RoundView>(this), source = dataSource, viewImp = mViewImp, then](const Adv& adv) {
    if (!view) return Settlement(adv, source, viewImp).CreditProp();
    // An earlier win that is still unsettled would be overwritten by the next line, so it is
    // credited first.
    view->CreditUnsettled();
    view->m_won = {adv, source, viewImp};
    then(adv);
  };
}

void RoundView::Settle(Action claimed) {
  if (const auto won = std::exchange(m_won, {})) {
    Global::GetController<BoxSettleController>()->Show(won->dataSource, won->adv, won->viewImp, std::move(claimed));
  }
}

void RoundView::CreditUnsettled() {
  if (const auto won = std::exchange(m_won, {})) Settlement(won->adv, won->dataSource, won->viewImp).CreditProp();
}

}  // namespace Quobin::SDK
