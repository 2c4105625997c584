#pragma once

#include "sdk/framework/Quobin.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK::View {

/// Short messages. The view stays open for the run; its two tips come and go.
class GameToastView : public BaseView {
 public:
  /// The types of tip: in the middle of the screen, and below it.
  static constexpr int kMiddle = 1, kMiddleDown = 2;

  using BaseView::Show;
  /// Any other type shows nothing.
  static void Show(const std::string& content, float duration = 2, int type = kMiddleDown);

  void ShowMidTip(const std::string& content, float duration);
  void ShowMidDownTip(std::string content, float duration);

 private:
  void OnCreate() override;

  engine::Ref<engine::Node> midTipObj, midDownTipObj;
  engine::Ref<engine::Text> midTip, midDownTip;
  /// How often each tip has been shown: an earlier toast's time running out leaves a later one
  /// of the same place up.
  int midTipShown = 0, midDownTipShown = 0;
};

class GameToastModel : public SharedModel<GameToastModel> {};

class GameToastController : public ViewController<GameToastView> {
 public:
  GameToastController();

  void ShowMidTip(const std::string& content, float duration);
  void ShowMidDownTip(const std::string& content, float duration);
};

}  // namespace Quobin::SDK::View
