#pragma once

#include "sdk/framework/Quobin.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK::View {

/// The overlay during a request. It keeps off the screen for the first half second, so a quick reply shows nothing.
class GameLoadingUI : public BaseView {
 public:
  using BaseView::Show;
  /// Hides itself after `time` seconds at the latest.
  void Show(int time);

 private:
  void OnCreate() override;
  void Update() override;

  engine::Ref<engine::Text> mText;
  double showTime = 0;
};

class GameLoadingModel : public SharedModel<GameLoadingModel> {};

/// Also follows `ShowLoading` on the bus.
class GameLoadingController : public ViewController<GameLoadingUI> {
 public:
  GameLoadingController();

  void Show(int time);
  void Hide();

 private:
  void OnShowLoading(const SDKBus::ShowLoading& loading);
};

}  // namespace Quobin::SDK::View
