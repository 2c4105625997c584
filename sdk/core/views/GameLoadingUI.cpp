#include "sdk/core/views/GameLoadingUI.h"

#include <stdexcept>

#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "sdk/core/VPath.h"
#include "sdk/framework/events/GameEventManager.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/view/EnterMotions.h"

namespace Quobin::SDK::View {
namespace {

constexpr Vec2 kOffScreen{-10000, 0};
constexpr float kGraceSeconds = .5f;
constexpr int kDefaultSeconds = 10;

}  // namespace

void GameLoadingUI::OnCreate() {
  GetNode().At("Root").GetOrAdd<QBViewEnterScale>();
  mText = GetNode().At<Text>("Root/Text");
}

void GameLoadingUI::Show(int time) {
  showTime = time;
  GetNode().SetLocalPosition(kOffScreen);
  DelayRun(kGraceSeconds, [this] { GetNode().SetLocalPosition(Vec2(0)); });
}

void GameLoadingUI::Update() {
  mText->SetText(fmt::format("Loading...[{0}]", static_cast<int>(showTime)));
  showTime -= Clock::Inst().DeltaTime();
  if (showTime <= 0) Hide();
}

GameLoadingController::GameLoadingController() : ViewController(VPath::GameLoadingPath, ViewLayer::Toast) {
  SetModel<GameLoadingModel>();
  GameEventManager::AddEvent(eventType::ShowLoading, WhileAlive(&GameLoadingController::OnShowLoading));
}

void GameLoadingController::Show(int time) {
  if (const auto view = Open()) view->Show(time);
}

void GameLoadingController::Hide() {
  if (mBaseView) mBaseView->Hide();
}

void GameLoadingController::OnShowLoading(const EventArgs& args) {
  const bool show = args[0].ToBool();
  const auto time = args.size() > 1 ? GameUtils::ParseInt(args[1].Text()) : kDefaultSeconds;
  if (!time || (!show && args[0].Text() != "false")) {
    throw std::invalid_argument("ShowLoading takes a flag and a whole number of seconds");
  }
  if (show) {
    Show(*time);
  } else {
    Hide();
  }
}

}  // namespace Quobin::SDK::View
