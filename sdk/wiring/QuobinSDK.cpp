#include "sdk/wiring/QuobinSDK.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "platform/PhoneInfoWrapper.h"
#include "platform/PushMessaging.h"
#include "sdk/core/SaveKey.h"
#include "sdk/core/ads/AdAdapter.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/facade/DataSource.h"
#include "sdk/core/facade/EntranceHooks.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/tracking/AppsFlyerTrackerCallbacks.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/framework/util/ServerClock.h"
#include "sdk/games/entry/QBScratchView.h"
#include "sdk/games/entry/QBSlotView.h"
#include "sdk/games/entry/QBWheelView.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kOpenEventId = 4, kFrontEventId = 8, kExitEventId = 9;
/// Play time is reported each minute up to this one, and from there on at its multiples.
constexpr int kMinuteStep = 5;
/// Some thirty years: a bound that keeps a damaged count within an int.
constexpr double kLongestPlayTime = 1e9;
/// The server's summer time begins or ends an hour at a time, never within the last hours of its day: asked this long
/// before its midnight, its reply tells whether that midnight comes sooner or later than carried on from the login.
constexpr double kAskBeforeMidnight = 90 * 60;

struct event_info {
  std::string departure_time, entry_time;
  ENGINE_RECORD(departure_time, entry_time)
};

std::string UtcMilliseconds() { return std::to_string(GameUtils::ToMilliseconds(DateTime::UtcNow())); }

/// Where the clocks that the player cannot set stood as the app went away. Within one boot its boot clock tells the
/// time away to the next run; after a new boot, only the server's clock can.
struct Departure {
  std::string boot;
  double sinceBoot = 0;
  /// The server's time then; 0 before any login.
  std::int64_t serverMs = 0;
  ENGINE_RECORD(boot, sinceBoot, serverMs)
};

Departure DepartingNow() {
  const Clock& clock = Clock::Inst();
  return {clock.BootId(), clock.SinceBoot(), ServerClock::Inst().Now().value_or(DateTime{}).ms};
}

void TrackArrival(eventGameTrack event, int id) {
  AppsFlyerEventTracker::TrackEvent(event, {"event_id", id, "request_id", GameUtils::getuuId(), "event_value", id,
                                            "event_status", 1, "event_info", nullptr});
}

void ForwardToAttribution(const SDKBus::AppsFlyerEvent& event) {
  if (!HttpProcess::NetAvailable()) return;
  const StringMap* values = event.parameters;
  platform::Attribution::Inst().SendEvent(event.name, values ? std::optional(*values) : std::nullopt);
}

}  // namespace

void QuobinSDK::Load() {
  auto& entrances = EntranceHooks::Inst();
  entrances.slot = &QBSDK::Slot::Show;
  entrances.scratch = &QBSDK::Scratch::Show;
  entrances.wheel = &QBSDK::Turntable::Show;
  entrances.signIn = &QBSDK::SignIn::Show;
  entrances.threeDayGift = &QBSDK::MDG::show;
  entrances.novice = &QBSDK::Novice::show;
  RegisterFrameworkComponents();
  ComponentRegistry::Register<QuobinSDK, QBScratchView, QBSlotView, QBWheelView>();
  if (!Resources::Instantiate("Scenes/QuobinSDK")) throw std::runtime_error("the SDK's scene cannot be made");
}

RoutineHandle QuobinSDK::CreateCoroutine(Routine routine) { return Inst().StartRoutine(std::move(routine)); }

void QuobinSDK::CloseCoroutine(RoutineHandle handle) { handle.Stop(); }

void QuobinSDK::UniqueIdBack(const std::string& s) {
  WMDebug::Log("UniqueID:" + s);
  PhoneInfoWrapper::ReadUnique(s);
}

std::vector<Vec2> QuobinSDK::MovePath() const {
  std::vector<Vec2> points;
  for (const Node* point : GetNode().At("MovePath").Children()) points.push_back(point->Position());
  return points;
}

void QuobinSDK::OnCreate() {
  Instance<QuobinSDK>() = this;
  platform::PhoneInfoWrapper::Inst().uniqueIdBack.Add(WhileAlive(&QuobinSDK::UniqueIdBack));
  SDKBus::Listen<SDKBus::ServerTime>(WhileAlive(&QuobinSDK::OnServerTime));
  InitController();
  // Before the login, which settles the payments that an earlier run left in doubt.
  Server::Ledger::Inst();

  playTime = std::max(0.f, Preferences::Inst().GetFloat(SaveKey::GamePlayTime));
  uploadMinute = Preferences::Inst().GetInt(SaveKey::GameUploadMinute);

  // Tracked before the forwarding begins, so it goes to the analytics alone.
  TrackArrival(eventGameTrack::app_open, kOpenEventId);
  SDKBus::Listen<SDKBus::AppsFlyerEvent>(WhileAlive(&ForwardToAttribution));
  InitAppsFlyer();
  if (Application::Inst().platform != Platform::Editor) InitPush();
}

void QuobinSDK::InitAppsFlyer() {
  SDKLogin::Inst().InitAppsFlyer([](const std::string& devKey, const std::string& appId) {
    auto& callbacks = Node::Create("AppsFlyerTrackerCallbacks").Add<AppsFlyerTrackerCallbacks>();
    callbacks.SetAppsFlyerCallBack(SDKLogin::Inst().GetAppsFlyerCallBack());
    platform::Attribution::Inst().Init(devKey, appId, callbacks);
    platform::Attribution::Inst().Start();
  });
}

void QuobinSDK::InitPush() {
  try {
    platform::PushMessaging::Inst().CheckDependencies(WhileAlive(&QuobinSDK::OnPushChecked));
  } catch (const std::exception& error) {
    Log::Warning("Push messaging could not start: {}", error.what());
  }
}

void QuobinSDK::OnPushChecked(int status) {
  if (status != platform::PushMessaging::kAvailable) {
    Log::Error("Push messaging is not available: {}", status);
    return;
  }
  auto& push = platform::PushMessaging::Inst();
  push.tokenReceived.Add(WhileAlive(&QuobinSDK::OnTokenReceived));
  push.messageReceived.Add(WhileAlive(&QuobinSDK::OnMessageReceived));
  pushListening = true;
  WMDebug::Log("Push messaging is ready");
}

void QuobinSDK::OnTokenReceived() { WMDebug::Log("token: received"); }

void QuobinSDK::OnMessageReceived(const platform::PushMessage& message) {
  WMDebug::Log("Notification:" + ToJson(message.notification));
}

void QuobinSDK::Update() {
  playTime = std::min(playTime + Clock::Inst().DeltaTime(), kLongestPlayTime);
  StatisticsOnLineTime();
  AskTheServersDayAhead();
  DayWatch::Inst().Check();
}

void QuobinSDK::AskTheServersDayAhead() {
  const ServerClock& server = ServerClock::Inst();
  const auto left = server.SecondsToMidnight();
  if (!left || *left > kAskBeforeMidnight || LoginUserInfo::SDKState() != SDKState::Success) return;
  if (std::exchange(m_dayAskedAhead, server.Today()) == server.Today()) return;
  // Any round's reply tells the rest of the server's day, which the server's clock learns from.
  Server::ServerNet::Inst().BeginGame(
      EnumName(eGameCode::checkin), [](const auto&) {}, false);
}

void QuobinSDK::StatisticsOnLineTime() {
  const int played = static_cast<int>(playTime) / 60;
  if (played <= minute) return;
  minute = played;
  if ((minute > kMinuteStep && minute % kMinuteStep != 0) || minute <= uploadMinute) return;

  uploadMinute = minute;
  Preferences::Inst().SetInt(SaveKey::GameUploadMinute, uploadMinute);
  AppsFlyerAdapter::Track(fmt::format("playtime_{}", minute));
  WMDebug::LogFormat("Played {} minutes, {:.0f} s after the start", minute, Clock::Inst().RealTime());
}

void QuobinSDK::OnApplicationPause(bool paused) {
  if (paused) {
    startOffline();
  } else {
    startOnline();
  }
}

void QuobinSDK::OnApplicationQuit() {
  startOffline();
  if (!std::exchange(pushListening, false)) return;
  auto& push = platform::PushMessaging::Inst();
  push.tokenReceived.Remove(WhileAlive(&QuobinSDK::OnTokenReceived));
  push.messageReceived.Remove(WhileAlive(&QuobinSDK::OnMessageReceived));
}

void QuobinSDK::startOffline() {
  Preferences& preferences = Preferences::Inst();
  preferences.SetFloat(SaveKey::GamePlayTime, static_cast<float>(playTime));
  if (!std::exchange(isOnline, false)) return;

  preferences.DeleteKey(SaveKey::OFFLINE_TIME);
  preferences.SetString(SaveKey::OFFLINE_DEPARTURE, ToJson(DepartingNow()));
  preferences.Save();
  m_away.emplace();
  AppsFlyerEventTracker::TrackEvent(
      eventGameTrack::app_exit,
      {"event_id", kExitEventId, "request_id", GameUtils::getuuId(), "event_info",
       ToJson(event_info{UtcMilliseconds(), entry_time}), "event_value", kExitEventId, "event_status", 1});
}

void QuobinSDK::startOnline() {
  if (std::exchange(isOnline, true)) return;
  entry_time = UtcMilliseconds();
  TrackArrival(eventGameTrack::app_front, kFrontEventId);

  // Taken, so that a run killed in front leaves no departure for the next to count from.
  Preferences& preferences = Preferences::Inst();
  const auto left = FromJson<Departure>(preferences.GetString(SaveKey::OFFLINE_DEPARTURE));
  preferences.DeleteKey(SaveKey::OFFLINE_DEPARTURE);
  std::int64_t gap = 0;
  if (m_away) {
    gap = static_cast<std::int64_t>(m_away->Seconds() + kTimeSlack);
  } else if (left && !left->boot.empty() && left->boot == Clock::Inst().BootId()) {
    gap = static_cast<std::int64_t>(std::max(Clock::Inst().SinceBoot() - left->sinceBoot, 0.) + kTimeSlack);
  } else if (left && left->serverMs > 0) {
    m_leftAtServerMs = left->serverMs;
  }
  BookTimeAway(gap);
  // A new day is told first, so that stale answers are dropped before the return offers anything.
  DayWatch::Inst().Check();
  SDKBus::Send(SDKBus::ApplicationFront{});
}

void QuobinSDK::BookTimeAway(std::int64_t seconds) {
  Preferences& preferences = Preferences::Inst();
  if (AdAdapter::CheckBackFromAndroidActivity()) {
    preferences.DeleteKey(SaveKey::OFFLINE_TIME);
    playTime += static_cast<double>(seconds);
  } else {
    preferences.SetString(SaveKey::OFFLINE_TIME, std::to_string(seconds));
  }
  WMDebug::LogFormat("Away for {} s", seconds);
}

// After a new boot the time away is known once the login has told the server's time.
void QuobinSDK::OnServerTime() {
  const auto left = std::exchange(m_leftAtServerMs, std::nullopt);
  const auto now = ServerClock::Inst().Now();
  if (!left || !now) return;
  Preferences::Inst().SetString(SaveKey::OFFLINE_TIME,
                                std::to_string(std::max<std::int64_t>(now->ms - *left, 0) / 1000));
}

}  // namespace Quobin::SDK
