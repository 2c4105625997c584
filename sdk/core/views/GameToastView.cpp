#include "sdk/core/views/GameToastView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Layout.h"
#include "sdk/core/VPath.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK::View {

using namespace engine;

namespace {

constexpr float kWidestTip = 700, kLineHeight = 40;

}  // namespace

void GameToastView::Show(const std::string& content, float duration, int type) {
  const auto controller = Global::GetController<GameToastController>();
  if (type == kMiddle) controller->ShowMidTip(content, duration);
  if (type == kMiddleDown) controller->ShowMidDownTip(content, duration);
}

void GameToastView::OnCreate() {
  midTipObj = GetNode().At("middleTip");
  midTip = GetNode().At<Text>("middleTip/text");
  midDownTipObj = GetNode().At("middleDownTip");
  midDownTip = GetNode().At<Text>("middleDownTip/text");
}

void GameToastView::ShowMidTip(const std::string& content, float duration) {
  midTipObj->SetActive(true);
  midTip->SetText(content);
  Layout::Rebuild(*midTipObj);
  DelayRun(duration, [this, shown = ++midTipShown] {
    if (midTipShown == shown) midTipObj->SetActive(false);
  });
}

void GameToastView::ShowMidDownTip(std::string content, float duration) {
  const Insets padding = midDownTipObj->Require<Layout>().padding;
  const float room = kWidestTip - padding.left - padding.right;
  if (const auto comma = content.find(','); comma != content.npos && midDownTip->WidthOf(content) > room) {
    content.insert(comma + 1, "\n");
  }
  // A line that is still too wide shrinks to fit.
  const auto lines = static_cast<float>(std::ranges::count(content, '\n') + 1);
  midDownTip->GetNode().SetSize({std::min(std::ceil(midDownTip->WidthOf(content)), room), kLineHeight * lines});
  midDownTip->SetText(std::move(content));
  midDownTipObj->SetActive(true);
  Layout::Rebuild(*midDownTipObj);

  // It also takes away a middle tip that is still up then.
  DelayRun(duration, [this, shown = ++midDownTipShown] {
    midTipObj->SetActive(false);
    if (midDownTipShown == shown) midDownTipObj->SetActive(false);
  });
}

GameToastController::GameToastController() : ViewController(VPath::GameToastView, ViewLayer::Toast) {
  SetModel<GameToastModel>();
}

void GameToastController::ShowMidTip(const std::string& content, float duration) {
  if (const auto view = Open()) view->ShowMidTip(content, duration);
}

void GameToastController::ShowMidDownTip(const std::string& content, float duration) {
  if (const auto view = Open()) view->ShowMidDownTip(content, duration);
}

}  // namespace Quobin::SDK::View
