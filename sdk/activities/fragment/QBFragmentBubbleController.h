#pragma once

#include "sdk/core/Core.h"

namespace Quobin::SDK {

class QBFragmentBubbleView;

/// Sends one of the prize-piece activity's bubbles over the game from time to time, for as long as plays are left.
class QBFragmentBubbleController : public ViewController<QBFragmentBubbleView> {
 public:
  QBFragmentBubbleController();

  /// The host's switch. Turning it off stops nothing that is scheduled or shown.
  void SetAutoOpenState(bool state);
  void FetchInfo(engine::Callback<bool> back);
  /// Schedules a bubble, unless today's plays are used up.
  void ShowBubble(float time);
  void ShowBubbleView();
  /// Takes the bubble away, and schedules the next.
  void CloseWindow();

 private:
  void OnLogin();
  void OnNewDay();
  void Begin();
  /// A negative countdown brings no bubble.
  void Schedule(int countdown);

  bool autoOpen = false;
};

}  // namespace Quobin::SDK
