/*
 * Keeps one round per trigger ready and checks each request for a box against it. The round is
 * fetched after the login and again on a new day, and cached in `BoxGameModel`. A request passes
 * through `Receive`, then one of the `Admit` methods, then `OpenBox`; every refusal goes to the
 * delegate that `Receive` kept, so that call comes first.
 */
#include "sdk/games/shared/BoxGate.h"

#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

double Countdown(const Adv& round) {
  // Level 0 waits for `begin_countdown`, any other level for `play_countdown`. Text that is no
  // number counts as 0, which means no wait.
  return GameUtils::ParseDouble(round.level != 0 ? round.play_countdown : round.begin_countdown).value_or(0);
}

}  // namespace

BoxGate::BoxGate(const BoxTrigger& trigger, double& preBoxTime) : m_trigger(trigger), m_preBoxTime(preBoxTime) {
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&BoxGate::Preload));
  DayWatch::Inst().newDay.Add(WhileAlive(&BoxGate::OnNewDay));
}

void BoxGate::Preload() {
  if (SDKConfigSetting::Instance().*m_trigger.preload && QBEntrance::Available()[m_trigger.entrance]) SendBegin();
}

void BoxGate::OnNewDay() {
  // The kept round counts yesterday's boxes against today's limit.
  if (LoginUserInfo::IsLoggedIn() && QBEntrance::Available()[m_trigger.entrance]) SendBegin();
}

void BoxGate::SendBegin() const {
  const std::string code = GameUtils::s(m_trigger.code);
  const auto keep = [code](const ExcitationRewardRes& res) {
    // A failed reply leaves the round that was cached before in place.
    if (res.Succeeded()) BoxGameModel::Inst().AddAdConfig(code, res.data.adv);
  };
  ServerNet::Inst().BeginGame(code, WhileAlive(keep));
}

ViewDelegarePtr BoxGate::Receive(const ViewDelegarePtr& viewImp) {
  return mViewImp = View_ViewImp::Wrap(viewImp, WhileAlive(&BoxGate::RestartCountdown));
}

std::optional<Adv> BoxGate::Admit(eGameCode code) {
  auto round = BoxGameModel::Inst().GetAdsConfig(GameUtils::s(code));
  if (!round) {
    // Fetches for the next request; this one is refused without waiting for the reply.
    SendBegin();
    RoundRules::TrackAndRefuse(TouchOff(), mViewImp, ResultType::NetError, RoundRules::kNoNetwork);
    return std::nullopt;
  }
  BoxGameModel::Inst().RecordSettings(GameUtils::s(m_trigger.code), *round);

  const BoxGameInfo today = ServerNet::StringToObject(round->extensions.Dump());
  // With a limit of 5, the box is refused once 5 have been counted. A limit of 0 refuses every
  // box.
  if (today.dailyEnvelope >= today.dailyEnvelopeMax) {
    Refuse(ResultType::MaxLimit, RoundRules::kDailyLimit);
    return std::nullopt;
  }
  // With a countdown of 30 that began at 100, a request at 120 is refused because 30 is more than
  // 20, and one at 130 passes.
  if (Countdown(*round) > Clock::Inst().BootTime() - m_preBoxTime) {
    Refuse(ResultType::TimeNotEnough, RoundRules::kTooSoon);
    return std::nullopt;
  }
  return round;
}

std::optional<Adv> BoxGate::AdmitOnScreen(std::string_view view) {
  auto round = Admit(m_trigger.code);
  if (!round) return std::nullopt;
  // Must follow `Admit`: restarted earlier, any countdown above 0 would refuse its own request. It
  // also restarts when the view check below refuses.
  RestartCountdown();
  if (!BaseView::CheckView(view)) return round;
  // The countdown has just begun again, so if there is one, the wait is the reason given; the open
  // view is named only when there is none.
  if (Countdown(*round) > 0) {
    Refuse(ResultType::TimeNotEnough, RoundRules::kTooSoon);
  } else {
    Refuse(ResultType::UIAbstacle, RoundRules::kConflict);
  }
  return std::nullopt;
}

bool BoxGate::AdmitPopUp(std::string_view controller, ColorType channel) const {
  if (!RoundRules::HasConflict(controller, channel)) return true;
  Refuse(ResultType::UIAbstacle, RoundRules::kConflict);
  return false;
}

void BoxGate::Refuse(ResultType result, std::string_view reason) const {
  const std::string touchOff = TouchOff();
  EntranceGate{m_trigger.entrance, touchOff}.Refuse(mViewImp, result, reason);
}

void BoxGate::TrackShown() const { AppsFlyerEventTracker::Track(TouchOff(), {"result", "1"}); }

std::optional<Adv> BoxGate::CachedRound() const {
  return BoxGameModel::Inst().GetAdsConfig(GameUtils::s(m_trigger.code));
}

void BoxGate::OpenBox(const Adv& round, const ViewDelegarePtr& viewImp, const std::string& title) const {
  const auto source = std::make_shared<BIDataSource>(GameUtils::s(m_trigger.code), m_trigger.videoId,
                                                     m_trigger.doubleId, m_trigger.insId, m_trigger.bannerId);
  // The events need their names before `Show`, which already reports the opening.
  RoundRules::NameBoxEvents(*source, m_trigger.family);
  Global::GetController<BoxGameController>()->Show(source, round, viewImp, title);
}

void BoxGate::OpenTappedBox(const Adv& round, const ViewDelegarePtr& viewImp) const {
  OpenBox(round, viewImp);
  // The pop-up may not have opened, in which case there is no view to take the tap.
  if (const auto& view = Global::GetController<BoxGameController>()->mBaseView) view->TakeTheNextTap();
}

void BoxGate::Remove() const {
  Global::GetController<BoxGameController>()->Remove(m_trigger.code);
  // The controller's `Remove` reports nothing to the host, so the gate does it here.
  mViewImp->OnDestroy(DismissReason::DeveloperClose);
}

std::string BoxGate::TouchOff() const { return fmt::format("{}_touchoff", m_trigger.family); }

}  // namespace Quobin::SDK
