/*
 * Opens the window of a single offer on a round that has already begun, and sends that round's end
 * request. `Show` keeps the source and the delegate, which `SendEnd` and `Remove` use later, and
 * the window calls back through the controller attached to it. The derived constructor must have
 * set `m_pacing` before the first `Show`, which uses it at once.
 */
#include "sdk/games/shared/OfferController.h"

#include "sdk/games/shared/OfferView.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

std::string OfferGame::PageEvent(std::string_view name) const { return fmt::format("{}_palyableui_{}", family, name); }

void OfferController::Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp) {
  dataSource = source;
  mViewImp = viewImp;
  m_pacing->RecordSettings(source->GetGameCode(), adv);
  if (!OpenOffer(adv)) return;
  source->Track(m_game.PageEvent("uidisplay"), {"ad_need", adv.ads.reality.video});
  RoundRules::ShowBannerUntilDestroyed(source, viewImp);
  viewImp->OnShow();
}

bool OfferController::OpenOffer(const Adv& adv) {
  // The cast gives null both when no window was made and when it is of another type, so one branch
  // covers both.
  auto* view = dynamic_cast<OfferView*>(OpenWindow().Get());
  if (!view) {
    mViewImp->OnFailed(ResultType::Unknown);
    return false;
  }
  QBAudio::Ins().Play2DSound(Assets::Load<Sound>(m_game.jingle));
  // Attached first, since the view's `Show` reads the game's event family through the controller.
  view->Attach(*this);
  view->Show(adv, dataSource, mViewImp);
  return true;
}

void OfferController::Remove(eGameCode gameCode) {
  if (!dataSource || dataSource->GetGameCode() != EnumName(gameCode)) return;
  if (mBaseView) mBaseView->Close();
  mViewImp->OnDestroy(DismissReason::DeveloperClose);
}

void OfferController::SendEnd(Callback<const Adv&> act, Callback<const std::string&> failed) {
  // Before the first round there is no code to send, so `failed` runs at once, before this call
  // returns.
  if (!dataSource) return failed(RoundRules::kNoNetwork);
  const auto answered = [act, failed](const ExcitationRewardRes& res) {
    if (!res.Succeeded()) return failed(res.msg);
    act(res.data.adv);
  };
  ServerNet::Inst().EndGame(dataSource->GetGameCode(), WhileAlive(answered), m_game.showloading);
}

}  // namespace Quobin::SDK
