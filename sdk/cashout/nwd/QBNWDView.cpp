#include "sdk/cashout/nwd/QBNWDView.h"

#include "engine/ui/Button.h"
#include "sdk/cashout/nwd/NWDController.h"
#include "sdk/core/facade/EntranceHooks.h"

using Quobin::SDK::NWDController;
using Quobin::SDK::NWDModel;

void QBNWDView::OnCreate() {
  openBtn = GetNode().At("open_btn");
  mPoint = openBtn->Child(0);
  openBtn->Require<engine::Button>().onClick.Add(&OnOpenBtn_Click);
  openBtn->SetActive(false);
  mPoint->SetActive(false);
}

void QBNWDView::OnStart() {
  NWDController::Inst().AddStateListener(WhileAlive([this](bool show) { openBtn->SetActive(show); }));
  NWDController::Inst().AddDoneListener(WhileAlive([this] { openBtn->SetActive(false); }));
  NWDController::Inst().AddTaskFinish(WhileAlive([this](bool allDone) { mPoint->SetActive(allDone); }));
  if (!NWDModel::Inst().isInit) return;
  openBtn->SetActive(true);
  mPoint->SetActive(NWDModel::Inst().IsAllDone());
  // A host may first show this button when the player closes the list, which must then stay closed.
  if (!NWDController::Inst().HasComeUp()) OnOpenBtn_Click();
}

void QBNWDView::OnOpenBtn_Click() {
  Quobin::SDK::EntranceHooks::Inst().novice(std::make_shared<Quobin::SDK::ViewImp>());
}
