#pragma once

#include "engine/time/Clock.h"
#include "sdk/core/Core.h"
#include "sdk/framework/config/SDKConfigSetting.h"

namespace Quobin::SDK {

/// What sets one way to the box pop-up apart from the others.
struct BoxTrigger {
  eGameCode code;
  EntranceType entrance;
  /// The switch of its preloading.
  bool SDKConfigSetting::*preload;
  /// What its events begin with.
  std::string_view family;
  const char *videoId, *doubleId, *insId, *bannerId;
};

/// The model of a trigger.
template <class T>
class TriggerModel : public SharedModel<T> {
 public:
  /// When the countdown to the next box began, in seconds since the start on the boot clock.
  double preBoxTime = engine::Clock::Inst().BootTime();
};

/// Decides whether a trigger's box may come now, from the round that it fetches after the login. A refusal is one
/// `OnFailed` and one touch-off event.
class BoxGate : public engine::Object {
 public:
  /// `preBoxTime` is the model's, and must outlive the gate.
  BoxGate(const BoxTrigger& trigger, double& preBoxTime);

  void SendBegin() const;
  /// Takes a request of the host, and gives the delegate that its round reports to. The end of that round restarts the
  /// countdown.
  ViewDelegarePtr Receive(const ViewDelegarePtr& viewImp);
  /// The round cached under `code`, unless there is none, the day's boxes are used up or the countdown is running.
  [[nodiscard]] std::optional<Adv> Admit(eGameCode code);
  /// For a trigger that is on screen itself: also restarts the countdown, and refuses while its `view` is still up.
  [[nodiscard]] std::optional<Adv> AdmitOnScreen(std::string_view view);
  /// Refuses while another reward pop-up is open.
  [[nodiscard]] bool AdmitPopUp(std::string_view controller, ColorType channel) const;
  void Refuse(ResultType result, std::string_view reason) const;
  /// On the boot clock, so that the time away counts too, and no setting of the device's clock does.
  void RestartCountdown() { m_preBoxTime = engine::Clock::Inst().BootTime(); }
  void TrackShown() const;

  [[nodiscard]] std::optional<Adv> CachedRound() const;
  void OpenBox(const Adv& round, const ViewDelegarePtr& viewImp, const std::string& title = {}) const;
  /// The pop-up that a tap on the trigger itself opens, which takes the player's next tap.
  void OpenTappedBox(const Adv& round, const ViewDelegarePtr& viewImp) const;
  /// Closes the trigger's pop-up, and reports `DeveloperClose` to the latest request.
  void Remove() const;

 private:
  void Preload();
  void OnNewDay();
  [[nodiscard]] std::string TouchOff() const;

  BoxTrigger m_trigger;
  double& m_preBoxTime;
  ViewDelegarePtr mViewImp;
};

}  // namespace Quobin::SDK
