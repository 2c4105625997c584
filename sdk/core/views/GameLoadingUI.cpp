#include "sdk/core/views/GameLoadingUI.h"

#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "sdk/core/VPath.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/view/EnterMotions.h"

namespace Quobin::SDK::View {

using namespace engine;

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
  SDKBus::Listen<SDKBus::ShowLoading>(WhileAlive(&GameLoadingController::OnShowLoading));
}

void GameLoadingController::Show(int time) {
  if (const auto view = Open()) view->Show(time);
}

void GameLoadingController::Hide() {
  if (mBaseView) mBaseView->Hide();
}

void GameLoadingController::OnShowLoading(const SDKBus::ShowLoading& loading) {
  if (loading.show) {
    Show(loading.seconds.value_or(kDefaultSeconds));
  } else {
    Hide();
  }
}

}  // namespace Quobin::SDK::View
