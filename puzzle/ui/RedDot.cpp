#include "puzzle/ui/RedDot.h"

#include "puzzle/sdkbridge/SDKMgr.h"

namespace HXGame {

void RedDot::OnStart() {
  SDKMgr::RegeistSignInComplete(WhileAlive([this](bool done) { GetNode().Parent()->SetActive(!done); }));
  SDKMgr::HasSignInToday() ? Hide() : Show();
}

}  // namespace HXGame
