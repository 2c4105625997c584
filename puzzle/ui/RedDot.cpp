#include "puzzle/ui/RedDot.h"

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

}  // namespace HXGame
