/*
 * Reveals the gift's button and countdown as the clock reports, and opens the gift by itself once
 * no other window is in the way. A login or an already initialised gift starts the clock listener,
 * while the state listener or OnStart starts PopUp.
 */
#include "sdk/cashout/mdg/QBMDGView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/mdg/MDGTime.h"
#include "sdk/core/facade/EntranceHooks.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

/// The screen must be clear at this many looks in a row, since one window often leads to the next.
constexpr int kClearLooks = 10;
constexpr double kLookSeconds = .1;

void ShowGift() { EntranceHooks::Inst().threeDayGift(std::make_shared<ViewImp>()); }

bool IsWindowUp() {
  return std::ranges::any_of(BaseView::viewDic(), [](const auto& entry) {
    const auto& [name, view] = entry;
    return BaseView::CheckView(name) && (view->viewLayer == ViewLayer::Middle || view->viewLayer == ViewLayer::Hight);
  });
}

}  // namespace

void QBMDGView::OnCreate() {
  m_open = GetNode().At<Button>("open_btn");
  m_leaveTime = GetNode().At<Text>("leavetime");
  m_open->GetNode().SetActive(false);
  m_leaveTime->GetNode().SetActive(false);
  m_open->onClick.Add(&ShowGift);
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&QBMDGView::FollowClock));
}

void QBMDGView::OnStart() {
  MDGController::Inst().AddMDGStateListener(WhileAlive([this](bool open) {
    if (open && MDGController::MayAutoOpen()) StartRoutine(PopUp());
  }));
  if (!MDGModel::Inst().isInit || !MDGModel::Inst().AutoOpen) return;
  FollowClock();
  StartRoutine(PopUp());
}

void QBMDGView::FollowClock() {
  // Both OnStart and a login may come here, and the flag keeps the listener from being added
  // twice.
  if (!std::exchange(m_following, true)) MDGController::Inst().AddTimeListener(WhileAlive(&QBMDGView::OnTime));
}

void QBMDGView::OnTime(DateTime current, DateTime /*start*/, DateTime end) {
  if (!QBEntrance::Available()[QBEntrance::EntranceType::ThreeDayGift] || end <= current) return;
  m_open->GetNode().SetActive(true);
  m_leaveTime->GetNode().SetActive(true);
  m_leaveTime->SetText(CountdownText(end.SecondsSince(current)));
}

Routine QBMDGView::PopUp() {
  // A clear screen at the first look gives clear = 10 and skips the wait. Otherwise the count
  // starts at 0 and falls back to 0 whenever a window is seen, so the gift comes after 10 clear
  // looks .1 seconds apart, about one second.
  for (int clear = IsWindowUp() ? 0 : kClearLooks; clear < kClearLooks; clear = IsWindowUp() ? 0 : clear + 1) {
    co_await Seconds(kLookSeconds);
    // The gift has come up meanwhile, by its button or by its end.
    if (MDGController::Inst().HasComeUp()) co_return;
  }
  ShowGift();
}

}  // namespace Quobin::SDK
