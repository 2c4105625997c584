#include "puzzle/ui/RedDot.h"

#include "engine/motion/Animator.h"
#include "engine/render/Renderer.h"
#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

void RedDot::OnStart() {
  // Told again on each new day, which brings the dot back.
  SDKMgr::RegeistSignInComplete(WhileAlive([this](bool done) {
    GetNode().Parent()->SetActive(!done);
    SDKMgr::HasSignInToday() ? Hide() : Show();
  }));
  SDKMgr::HasSignInToday() ? Hide() : Show();
}

void RedDot::Update() {
  // The bar lies under every window, so any dim covers it. Beating again, it starts from its rest.
  const bool covered = engine::Renderer::UnderADim();
  auto& beat = GetNode().Require<engine::Animator>();
  if (beat.IsEnabled() == covered) beat.SetEnabled(!covered);
}

}  // namespace HXGame
