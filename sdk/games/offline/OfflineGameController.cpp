/*
 * Fetches the offline gift's round after the login, caches it in the model and offers it, then
 * offers again when the app comes to the front. An offer has to pass three checks in turn: the
 * time away, today's gift limit and other pop-ups. Begin and end replies both go through Keep, so
 * that the round and its day change together.
 */
#include "sdk/games/offline/OfflineGameController.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/games/offline/OfflineGameView.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr OfferGame kOffline{.path = VPath::OfflineGameView,
                             .jingle = "OfflineGameView/Audio/Welcome",
                             .family = "offline",
                             .tracksRefusalFirst = true};
constexpr EntranceGate kGate{EntranceType::Offline, "offline_touchoff"};
constexpr eGameCode kCode = eGameCode::daverevi__offlinegift;

// Text that is not a number counts as 0, which means no time away or no wait.
double ReadSeconds(std::string_view text) { return GameUtils::ParseDouble(text).value_or(0); }

// The key is deleted as it is read, so that one absence does not count for two offers.
double TakeSecondsAway() {
  Preferences& preferences = Preferences::Inst();
  const double away = ReadSeconds(preferences.GetString(SaveKey::OFFLINE_TIME));
  preferences.DeleteKey(SaveKey::OFFLINE_TIME);
  return away;
}

// The last record is taken as today's. No records, an unreadable one or a used-up count all mean
// no: 2 of 3 passes, 3 of 3 does not.
bool HasGiftLeftToday(const Adv& adv) {
  const auto& records = adv.extensions.Members();
  if (records.empty()) return false;
  const auto today = SDKMiniJson::Deserialize<BoxGameInfo>(records.back().value);
  return today && today->dailyEnvelope < today->dailyEnvelopeMax;
}

void Keep(const Adv& round) {
  OfflineGameModel& model = OfflineGameModel::Inst();
  model.beginData = round;
  model.day = DayWatch::Inst().Turns();
}

}  // namespace

OfflineGameController::OfflineGameController() : OfferController(kOffline, TypeName<OfflineGameView>()) {
  m_pacing = &SetModel<OfflineGameModel>();
  dataSource = std::make_shared<BIDataSource>(GameUtils::s(kCode), AdScene::OFFLINE_VIDEO, AdScene::OFFLINE_DOUBLE,
                                              AdScene::OFFLINE_INS, AdScene::OFFLINE_BANNER);
  // With the setting off the gift does not offer itself, but Show can still be called.
  if (SDKConfigSetting::Instance().offlineGame) {
    SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&OfflineGameController::OnLogin));
  }
}

Ref<BaseView> OfflineGameController::OpenWindow() { return OpenOnMiddleLayer<OfflineGameView>(); }

void OfflineGameController::OnLogin() {
  if (!QBEntrance::Available()[EntranceType::Offline]) return;
  SendBegin([this](const Adv&) { OfferByItself(); });
  SDKBus::Listen<SDKBus::ApplicationFront>(WhileAlive(&OfflineGameController::OfferByItself));
}

// When the day has turned, a new round is fetched first. Keep stamps it with the current day
// before this method runs again, so the second pass goes on to Show.
void OfflineGameController::OfferByItself() {
  const OfflineGameModel& model = OfflineGameModel::Inst();
  if (!model.beginData) return;
  // Yesterday's round would judge the gift by yesterday's limit.
  if (model.day != DayWatch::Inst().Turns()) return SendBegin(WhileAlive([this](const Adv&) { OfferByItself(); }));
  Show(std::make_shared<ViewImp>());
}

void OfflineGameController::Show(const ViewDelegarePtr& viewImp) {
  mViewImp = viewImp;
  // A copy of the round, so that replacing beginData leaves the running offer untouched.
  if (const auto round = OfflineGameModel::Inst().beginData) return Show(*round);
  // The round that this fetches serves a later request; the present one is refused all the same.
  SendBegin({});
  kGate.Refuse(mViewImp, ResultType::NetError, RoundRules::kNoNetwork);
}

void OfflineGameController::Show(const Adv& adv) {
  // Leaving before the stored time is taken keeps it for a later offer. The delegate hears
  // nothing.
  if (AdAdapter::CheckBackFromAndroidActivity()) return;
  m_pacing->RecordSettings(GameUtils::s(kCode), adv);
  // With a play_countdown of 60, a player who was away for 45 is refused and one who was away for
  // 60 passes.
  if (TakeSecondsAway() < ReadSeconds(adv.play_countdown)) return Refuse(ResultType::TimeNotEnough, "时间未到");
  if (!HasGiftLeftToday(adv)) return Refuse(ResultType::MaxLimit, RoundRules::kDailyLimit);
  if (RoundRules::HasConflict(TypeName<OfflineGameController>(), ColorType::OfflineBox)) {
    return Refuse(ResultType::UIAbstacle, RoundRules::kConflict);
  }

  // Later reports go to this offer's delegate, even if mViewImp is replaced while the window
  // opens.
  const ViewDelegarePtr viewImp = mViewImp;
  if (!OpenOffer(adv)) return;
  viewImp->OnShow();
  AppsFlyerEventTracker::Track(eventGameTrack::offline_touchoff, {"result", 1});
  dataSource->Track(kOffline.PageEvent("uidisplay"), {"ad_need", adv.ads.reality.video != 0 ? 1 : 0});
  RoundRules::ShowBannerUntilDestroyed(dataSource, viewImp);
}

void OfflineGameController::Refuse(ResultType result, std::string_view reason) const {
  RoundRules::TrackAndRefuse(kGate.touchOff, mViewImp, result, reason);
}

// The round is stored before `act` runs, so `act` can rely on finding it in the model.
void OfflineGameController::SendBegin(Callback<const Adv&> act) {
  const auto answered = [act](const ExcitationRewardRes& res) {
    if (!res.Succeeded()) return;
    Keep(res.data.adv);
    act(res.data.adv);
  };
  ServerNet::Inst().BeginGame(EnumName(kCode), WhileAlive(answered));
}

// Wraps `act` so that the round of an accepted end becomes the cached one, then leaves the request
// to the base class.
void OfflineGameController::SendEnd(Callback<const Adv&> act, Callback<const std::string&> failed) {
  const auto keep = [act](const Adv& adv) {
    Keep(adv);
    act(adv);
  };
  OfferController::SendEnd(keep, std::move(failed));
}

}  // namespace Quobin::SDK
