#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/Stopwatch.h"

namespace platform {
struct PushMessage;
}

namespace Quobin::SDK {

/// The SDK's root object: it makes the controllers, counts the time played and notes the time spent away.
class QuobinSDK : public engine::Component {
 public:
  /// Puts the root object and its UI camera into the scene. A host does so once, before any other call.
  static void Load();
  [[nodiscard]] static QuobinSDK& Inst() { return *engine::Instance<QuobinSDK>(); }

  /// Hosts a routine for an object that cannot host one.
  static engine::RoutineHandle CreateCoroutine(engine::Routine routine);
  static void CloseCoroutine(engine::RoutineHandle handle);

  /// Takes the device plug-in's answer to the request for an identifier.
  void UniqueIdBack(const std::string& s);

  /// Where the floating box travels, in the world of the UI camera.
  [[nodiscard]] std::vector<engine::Vec2> MovePath() const;

 private:
  void OnCreate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void InitController();
  void InitAppsFlyer();
  void InitPush();
  void OnPushChecked(int status);
  void OnTokenReceived();
  void OnMessageReceived(const platform::PushMessage& message);
  void StatisticsOnLineTime();
  void startOnline();
  void startOffline();
  void AskTheServersDayAhead();
  void OnServerTime();
  void BookTimeAway(std::int64_t seconds);

  std::string entry_time;
  /// Seconds over all runs. A float would stop counting frames after some days of play.
  double playTime = 0;
  int uploadMinute = 0, minute = 0;
  bool isOnline = false;
  /// Since the app last went away in this run; empty before. A time away that began in an earlier run can only be told
  /// from the stored departure.
  std::optional<Stopwatch> m_away;
  /// The server's time when an earlier run of another boot went away, until the login tells the server's time now.
  std::optional<std::int64_t> m_leftAtServerMs;
  /// The server's day before whose end its clock was last asked for, lest summer time has begun there meanwhile.
  std::optional<std::int64_t> m_dayAskedAhead;
  /// A host may have installed no push service, and then there is nothing to leave at the end.
  bool pushListening = false;
};

}  // namespace Quobin::SDK
