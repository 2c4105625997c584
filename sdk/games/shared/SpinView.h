#pragma once

#include "sdk/games/shared/SeriesView.h"

namespace Quobin::SDK {

class SpinButton;

/// A series that is played with the spin button: the video, then a motion that runs for as long as the end request
/// and comes to rest on its answer.
class SpinView : public SeriesView {
 public:
  void RegisterSpinComplete(engine::Action action) { m_playComplete.Add(std::move(action)); }

 protected:
  /// An override must call this one.
  void OnCreate() override;
  /// Draws the button and the count of spins.
  void ShowControls(bool withVideo);
  /// Gives the buttons back.
  void EndSpin();
  /// Plays the award's jingle; `then` is dropped with the window.
  void AfterAwardSound(engine::Action then);

  virtual void SpinBegin() = 0;
  /// The spin has been granted. Comes to rest on `result`, and in the end calls `EndSpin`.
  virtual void Land(const Adv& result) = 0;
  /// The spin has been refused.
  virtual void Halt() = 0;
  /// The values that the event of a failed spin begins with.
  [[nodiscard]] virtual TrackArgs FailureArgs() const = 0;

 private:
  /// Also under a further code of the dispatcher, such as "multiple__2".
  [[nodiscard]] bool CountsOwnPlays() const override;
  void OnSpinClick();
  void RequestSpin();
  void OnVideoFailed(const std::string& error);
  void OnRefused(const MsgAckRoot& reply);
  void OfferAgain();
  void TrackFailure(const std::string& reason) const;

  engine::Ref<SpinButton> btnSpin;
  engine::Ref<engine::Text> left;
};

}  // namespace Quobin::SDK
