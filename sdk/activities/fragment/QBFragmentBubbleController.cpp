/*
 * Decides when the floating bubble appears. Login, a new day and the host's switch lead to
 * `Begin`, which fetches the record and schedules a bubble, while `CloseWindow` takes the bubble
 * away and schedules the next. These paths meet in `ShowBubble`, which starts the wait.
 * `ShowBubbleView` tests the activity's status and cells only when the wait is over, since they
 * may have changed meanwhile.
 */
#include "sdk/activities/fragment/QBFragmentBubbleController.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/activities/fragment/QBFragmentBubbleView.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/DayWatch.h"
#include "sdk/framework/util/WaitTool.h"

namespace Quobin::SDK {

using namespace engine;

QBFragmentBubbleController::QBFragmentBubbleController() : ViewController(VPath::QBFragmentBubbleView, ViewLayer::Low) {
  ComponentRegistry::Register<QBFragmentBubbleView, QBBubbleItem, BubbleAccountItemView>();
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&QBFragmentBubbleController::OnLogin));
  SDKBus::Listen<SDKBus::FragmentUpdate>(WhileAlive(&QBFragmentBubbleController::CloseWindow));
  DayWatch::Inst().newDay.Add(WhileAlive(&QBFragmentBubbleController::OnNewDay));
}

void QBFragmentBubbleController::OnLogin() {
  // Either the configuration or the host's switch is enough.
  if (SDKConfigSetting::Instance().fragment || autoOpen) Begin();
}

void QBFragmentBubbleController::OnNewDay() {
  // While plays are left a bubble is up or on its way; once they ran out, none comes until the new day's are known.
  if (!LoginUserInfo::IsLoggedIn() || DebrisDataManager::ins().GetBubbleAdInfoData().HasPlaysLeft()) return;
  OnLogin();
}

void QBFragmentBubbleController::SetAutoOpenState(bool state) {
  // Only a change from off to on begins anything, so repeated calls do not schedule twice. If the
  // player is not logged in yet, `OnLogin` finds the switch on later.
  if (std::exchange(autoOpen, state) != state && state && LoginUserInfo::IsLoggedIn()) Begin();
}

void QBFragmentBubbleController::Begin() {
  if (!QBFragmentWebRequestManager::CheckEntrance()) return;
  // After a failure an earlier record still serves.
  FetchInfo(WhileAlive([this] { Schedule(DebrisDataManager::ins().GetBubbleStartTime()); }));
}

void QBFragmentBubbleController::FetchInfo(Callback<bool> back) {
  QBFragmentWebRequestManager::Inst().Fragment(std::move(back), false);
}

void QBFragmentBubbleController::Schedule(int countdown) {
  DebrisDataManager::ins().GetWinBigPrizesData(false);
  // Zero is a valid countdown.
  if (countdown >= 0) ShowBubble(static_cast<float>(countdown));
}

void QBFragmentBubbleController::ShowBubble(float time) {
  if (!DebrisDataManager::ins().GetBubbleAdInfoData().HasPlaysLeft()) return;
  WaitTool::Wait(time, WhileAlive(&QBFragmentBubbleController::ShowBubbleView));
}

void QBFragmentBubbleController::ShowBubbleView() {
  const DebrisDataManager& holder = DebrisDataManager::ins();
  const bool running = holder.qBFragmentActiveModel && holder.qBFragmentActiveModel->status == DebrisConfig::kRunning;
  const BubbleData* bubbles = holder.GetBubbleData();
  // The test for an empty list also guards the random pick below, which needs at least one cell.
  if (!running || !bubbles || bubbles->bubbleItemDatas.empty()) return;

  // A copy, since the host hears of the opening and may rebuild the page record.
  const std::vector<BubbleItemData> cells = bubbles->bubbleItemDatas;
  if (const auto view = Open()) view->Show(cells[Random::Inst().Range(0, static_cast<int>(cells.size()))]);
}

void QBFragmentBubbleController::CloseWindow() {
  Close();
  // Waits that are still pending go before the next is set, or a bubble already on its way would
  // come in addition to it.
  WaitTool::RemoveAll();
  Schedule(DebrisDataManager::ins().GetBubbleIntervalTime());
}

}  // namespace Quobin::SDK
