/*
 * Opens the raffle page and carries its requests to the server. Show asks for the draws and the
 * spin together and creates the page only once both replies are in. BuyTicket checks the balance,
 * marks the draw as under way and sends the purchase; either outcome clears the mark. Replies are
 * split into a success and a failure callback, though a failed request for records is dropped.
 */
#include "sdk/activities/raffle/QBRaffleController.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/raffle/QBRaffleView.h"
#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/views/GameLoadingUI.h"
#include "sdk/framework/util/Money.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kLoadingSeconds = 10, kTrackedDraws = 4;

GameLoadingController& Overlay() { return *Global::GetController<GameLoadingController>(); }

// Passes on just the round of a successful reply; the failure callback gets no reason. SendEnd
// does its own split because it must pass on `unanswered`.
ServerNet::RoundBack Either(Callback<const Adv&> act, Action failed) {
  return [act, failed](const ExcitationRewardRes& res) { res.Succeeded() ? act(res.data.adv) : failed(); };
}

void TrackBet(int id, bool bought) {
  // Draw 3 is tracked as "Lucky_Betting_prize3_click"; ids outside 1 to 4 send no event.
  if (id < 1 || id > kTrackedDraws) return;
  AppsFlyerEventTracker::Track(fmt::format("Lucky_Betting_prize{}_click", id), {"result", bought ? "1" : "0"});
}

}  // namespace

QBRaffleController::QBRaffleController() : ViewController(VPath::QBRaffleView, ViewLayer::Middle) {
  SetModel<QBRaffleModel>();
  ComponentRegistry::Register<LeaveTimeTool, RaffleBetItem, RaffleBetWidget, RaffleRecordItem, RaffleRecordWidget,
                              RaffleRuleWidget, RaffleSpinItem, RaffleSpinWidget, SpinSettleWidget>();
}

void QBRaffleController::Show(const ViewDelegarePtr& viewImp) {
  if (!QBEntrance::Available()[EntranceType::Consume]) return viewImp->OnFailed(ResultType::ServerNo);
  mViewImp = viewImp;
  AppsFlyerEventTracker::Track(eventGameTrack::Lucky_entrance_click);

  const auto open = WhileAlive([this, viewImp](const Adv& raffle, const Adv& spin) {
    if (const auto view = Open()) {
      view->Show(raffle, spin, nullptr, viewImp);
      AppsFlyerEventTracker::Track(eventGameTrack::Lucky_gamepage_show);
      viewImp->OnShow();
    }
    Overlay().Hide();
  });
  const auto failed = WhileAlive([this] {
    std::exchange(mViewImp, {})->OnFailed(ResultType::NetError);
    Overlay().Hide();
  });
  Begin(open, failed, true);
}

void QBRaffleController::Close() {
  if (GetView()) QBBannerWrapper::RemoveBanner();
  ViewController::Close();
}

void QBRaffleController::Begin(Callback<const Adv&, const Adv&> act, Action failed, bool showloading) {
  struct Join {
    std::optional<Adv> adv1, adv2;
    bool failed = false;
  };
  // Held by both reply handlers, since the replies may come after Begin has returned.
  const auto join = std::make_shared<Join>();
  // Leaves this request's slot empty, so that `act` cannot run when the other reply succeeds.
  const auto fail = [join, failed] {
    join->failed = true;
    failed();
  };
  // Makes the handler for one slot; the second reply to succeed finds both filled and runs `act`,
  // whichever came first.
  const auto keepIn = [=](std::optional<Adv> Join::*slot) {
    return [=](const Adv& adv) {
      (*join).*slot = adv;
      if (join->adv1 && join->adv2) act(*join->adv1, *join->adv2);
      // This answer has put the overlay up again, and no page will come to take it down.
      if (join->failed && showloading) Overlay().Hide();
    };
  };
  SendBegin(eGameCode::raffle, keepIn(&Join::adv1), fail, showloading);
  SendBegin(eGameCode::spin, keepIn(&Join::adv2), fail, showloading);
}

void QBRaffleController::SendBegin(eGameCode gameCode, Callback<const Adv&> act, Action failed, bool showLoading) {
  const auto answered = [act, showLoading](const Adv& adv) {
    // The first reply has taken the overlay down, while the other may still be on its way.
    if (showLoading) Overlay().Show(kLoadingSeconds);
    // Must follow the overlay's Show, because the handler in QBRaffleController::Show hides it at
    // its end; the other way round it would stay over the opened page.
    act(adv);
  };
  ServerNet::Inst().BeginGame(GameUtils::s(gameCode), Either(answered, std::move(failed)), showLoading);
}

void QBRaffleController::SendEnd(eGameCode gameCode, const std::string& id, Callback<const Adv&> act,
                                 Callback<bool> failed) {
  ServerNet::Inst().EndGame(
      GameUtils::s(gameCode), Exts{.raffleId = id},
      [act = std::move(act), failed = std::move(failed)](const ExcitationRewardRes& res) {
        res.Succeeded() ? act(res.data.adv) : failed(res.unanswered);
      },
      /*showloading=*/true);
}

void QBRaffleController::SendGetRecord(Callback<const std::vector<RecordData>&> act) {
  const auto answered = [act](const RaffleRecordRes& res) {
    // A failed reply ends here, so the caller hears nothing and the record pop-up stays closed.
    if (res.Succeeded()) act(res.data);
  };
  ServerNet::Inst().SendGetRaffleRecord(answered, /*showload=*/true);
}

void QBRaffleController::SendDouble(eGameCode gameCode, Callback<const DoubledAwardInfo&> act, Action failed) {
  ServerNet::Inst().DoubleReward(GameUtils::s(gameCode),
                                 [act, failed](const DoubledRes& res) { res.Succeeded() ? act(res.data) : failed(); });
}

void QBRaffleController::BuyTicket(int id, float cost, Callback<const Adv&> act, Callback<bool> failed) {
  // A second tap on the same draw stops here without a message, and neither callback runs.
  if (m_ticketsUnderWay.contains(id) || !CheckCash(cost)) return;
  m_ticketsUnderWay.insert(id);
  const auto bought = WhileAlive([this, id, act](const Adv& adv) {
    // Freed on both outcomes; a mark left behind would block that draw's tickets for as long as
    // the controller lives.
    m_ticketsUnderWay.erase(id);
    act(adv);
    // Adds nothing, but draws the total that the page has stored without redrawing when the
    // account changed.
    ShowCach(0);
    TrackBet(id, true);
  });
  const auto refused = WhileAlive([this, id, failed](bool inDoubt) {
    m_ticketsUnderWay.erase(id);
    TrackBet(id, false);
    if (failed) failed(inDoubt);
  });
  SendEnd(eGameCode::raffle, std::to_string(id), bought, refused);
}

bool QBRaffleController::CheckCash(float cost) {
  // In cents: as a float, ten cents are a little more than the ten cents of a balance.
  const auto price = Money::Of(cost);
  // A cost that gives no price counts as too much, and a missing balance as the default Money.
  const bool enough = price && LoginUserInfo::Balance(LoginUserInfo::currency()).value_or(Money()) >= *price;
  if (!enough) PhoneInfoWrapper::ShowCenterToast("Not enough money to play", RoundRules::kToastSeconds);
  return enough;
}

void QBRaffleController::ShowCach(double cash) {
  if (const auto view = GetView()) view->UpdateCash(cash);
}

}  // namespace Quobin::SDK
