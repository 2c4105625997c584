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
#include "sdk/core/facade/EntranceHooks.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/core/server/Ledger.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/tracking/AppsFlyerTrackerCallbacks.h"
#include "sdk/framework/Framework.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/DayWatch.h"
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
/// In 2001. Any number of seconds below it is a duration.
constexpr std::int64_t kEarliestMoment = 1'000'000'000;

struct event_info {
  std::string departure_time, entry_time;
  ENGINE_RECORD(departure_time, entry_time)
};

std::int64_t LocalSeconds() { return GameUtils::ToSeconds(DateTime::Now()); }

std::string UtcMilliseconds() { return std::to_string(GameUtils::ToMilliseconds(DateTime::UtcNow())); }

/// After a run that was killed in front, the key still holds a duration: read as a moment, it would mean decades away.
std::int64_t SecondsAway(const std::string& stored, std::int64_t now) {
  const auto left = FromJson<std::int64_t>(stored).value_or(0);
  return left < kEarliestMoment ? 0 : std::max<std::int64_t>(now - left, 0);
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
  DayWatch::Inst().Check();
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

  preferences.SetString(SaveKey::OFFLINE_TIME, std::to_string(LocalSeconds()));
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

  Preferences& preferences = Preferences::Inst();
  const std::int64_t now = LocalSeconds();
  const std::int64_t gap = m_away ? static_cast<std::int64_t>(m_away->Seconds() + kTimeSlack)
                                  : SecondsAway(preferences.GetString(SaveKey::OFFLINE_TIME), now);
  if (AdAdapter::CheckBackFromAndroidActivity()) {
    preferences.DeleteKey(SaveKey::OFFLINE_TIME);
    playTime += static_cast<double>(gap);
  } else {
    preferences.SetString(SaveKey::OFFLINE_TIME, std::to_string(gap));
  }
  WMDebug::LogFormat("Away for {} s, back at {}", gap, now);
  // A new day is told first, so that stale answers are dropped before the return offers anything.
  DayWatch::Inst().Check();
  SDKBus::Send(SDKBus::ApplicationFront{});
}

}  // namespace Quobin::SDK
