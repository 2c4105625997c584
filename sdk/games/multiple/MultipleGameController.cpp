/*
 * Keeps a round in advance for each game code and dispatches it on request, if the entrance admits
 * the request and the cool-down is over. Rounds are fetched after the login and on a new day. Show
 * hands the round to MultipleScenes::Open; when a game closes, OnGameClosed fetches the next round
 * and restarts the countdown. The delegate, the latest reply and the opened flag are shared by the
 * codes, while rounds and close times are kept per code.
 */
#include "sdk/games/multiple/MultipleGameController.h"

#include "engine/time/Clock.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/games/multiple/MultipleScenes.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// The server's answer to a begin when it has no scene to offer.
constexpr int kNoSceneCode = 5;

std::string OwnCode() { return GameUtils::s(eGameCode::multiple); }

}  // namespace

using MultipleScenes::kGate;

MultipleGameController::MultipleGameController() {
  SetModel<MultipleGameModel>();
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&MultipleGameController::Preload));
  DayWatch::Inst().newDay.Add(WhileAlive(&MultipleGameController::OnNewDay));
}

void MultipleGameController::OnNewDay() {
  // A scene refused for yesterday's plays may be offered today.
  if (LoginUserInfo::IsLoggedIn()) Preload();
}

void MultipleGameController::Preload() {
  const SDKConfigSetting& settings = SDKConfigSetting::Instance();
  if (!settings.multipleGame || !QBEntrance::Available()[EntranceType::Multiple]) return;
  SendBegin(OwnCode());
  for (const std::string& code : settings.multipleGameCodes) {
    // The dispatcher's own code has just been requested, so finding it in the settings must not
    // begin it twice.
    if (code != OwnCode()) SendBegin(code);
  }
}

void MultipleGameController::SendBegin(const std::string& gameCode) {
  // Clearing first means that a failed reply leaves no round, rather than one that has been
  // played.
  MultipleGameModel::SaveAdv(gameCode, std::nullopt);
  const auto answered = [this, gameCode](const ExcitationRewardRes& res) {
    mData = res;
    if (res.Succeeded()) return MultipleGameModel::SaveAdv(gameCode, res.data.adv);
    AppsFlyerEventTracker::Track(kGate.touchOff, {"result", 0, "reason", res.msg});
  };
  ServerNet::Inst().BeginGame(gameCode, WhileAlive(answered));
}

void MultipleGameController::Show(const ViewDelegarePtr& viewImp) { Show(OwnCode(), viewImp); }

void MultipleGameController::Show(const std::string& gameCode, const ViewDelegarePtr& viewImp) {
  mViewImp = std::make_shared<View_ViewImp>(viewImp);
  if (kGate.Admits(viewImp)) Show(gameCode);
}

void MultipleGameController::Show(const std::string& gameCode) {
  const auto adv = MultipleGameModel::GetAdv(gameCode);
  if (!adv) return RefuseWithoutRound(gameCode);
  // The host may answer any report with a request of its own.
  const ViewDelegarePtr viewImp = mViewImp;
  if (IsCoolingDown(gameCode, *adv)) {
    viewImp->OnFailed(ResultType::TimeNotEnough);
    return AppsFlyerEventTracker::Track(kGate.touchOff, {"reason", RoundRules::kTooSoon});
  }

  opened = true;
  // Hooked in before Open, so that a close is caught however early it comes.
  mViewImp->AddDestroyBack(WhileAlive([this, gameCode](DismissReason reason) { OnGameClosed(gameCode, reason); }));
  MultipleGameModel::Inst().RecordSettings(OwnCode(), *adv);
  MultipleScenes::Open(gameCode, *adv, viewImp);
}

void MultipleGameController::RefuseWithoutRound(const std::string& gameCode) {
  // After a "no scene" reply no new request is sent from here. In the other cases the refusal
  // blames the network, and a round is fetched for a later request.
  if (mData && mData->code == kNoSceneCode) return kGate.Refuse(mViewImp, ResultType::ServerNo, "没有场景可触发");
  kGate.Refuse(mViewImp, ResultType::NetError, RoundRules::kNoNetwork);
  SendBegin(gameCode);
}

bool MultipleGameController::IsCoolingDown(const std::string& gameCode, const Adv& adv) const {
  // A countdown that can't be read counts as 0. With a countdown of 30 and a last close at 100, a
  // request at 120 is still too soon (30 > 20), while one at 130 passes (30 > 30 is false).
  const double countdown = GameUtils::ParseDouble(opened ? adv.play_countdown : adv.begin_countdown).value_or(0);
  // The frame clock stands still in the background; the boot clock also counts the time away.
  return countdown > Clock::Inst().BootTime() - MultipleGameModel::GetPreTime(gameCode);
}

void MultipleGameController::OnGameClosed(const std::string& gameCode, DismissReason reason) {
  SendBegin(gameCode);
  MultipleGameModel::SetPreTime(gameCode, Clock::Inst().BootTime());
  mViewImp->ViewImp()->OnDestroy(reason);
}

void MultipleGameController::Remove() { MultipleScenes::Remove(eGameCode::multiple); }

}  // namespace Quobin::SDK
