/*
 * Shows the sign-in entrance after login and keeps its red dot current, by listening to the
 * sign-in controller's two signals.
 */
#include "sdk/activities/signin/QBSignInView.h"

#include "engine/ui/Button.h"
#include "sdk/activities/signin/GameSignInController.h"
#include "sdk/core/Core.h"
#include "sdk/core/facade/EntranceHooks.h"

namespace Quobin::SDK {

using namespace engine;

void QBSignInView::Bind(Fields& fields) { ENGINE_BIND(fields, mBtn, mPoint); }

void QBSignInView::OnCreate() {
  // Both stay hidden until the login and the controller's first answer.
  mPoint->SetActive(false);
  GetNode().SetActive(false);
  SDKBus::Listen<SDKBus::LoginABServer>(WhileAlive(&QBSignInView::OnLogin));
}

void QBSignInView::OnStart() {
  mBtn->onClick.Add([] { EntranceHooks::Inst().signIn(std::make_shared<ViewImp>()); });
}

void QBSignInView::OnLogin() {
  if (!QBEntrance::Available()[EntranceType::SignIn]) return;
  // Runs on each completion signal, not just once, so a new day can bring the dot back.
  Global::GetController<GameSignInController>()->RegeistSignInComplete(WhileAlive([this](bool complete) {
    GetNode().SetActive(!complete);
    mPoint->SetActive(!GameSignInController::HasSignToday());
  }));
  // A claim alone sends no completion signal, so the dot is cleared here.
  Global::GetController<GameSignInController>()->RegisterTodayComplete(
      WhileAlive([this] { mPoint->SetActive(false); }));
}

}  // namespace Quobin::SDK
