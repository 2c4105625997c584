#include "puzzle/flow/GameRoot.h"

#include "puzzle/board/BoomGuide.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/SDKView.h"

namespace HXGame {

using namespace engine;

void GameRoot::Bind(Fields& fields) {
  ENGINE_BIND(fields, Parent, BoardList, MainCamera, BGUICamera, LineSucMat, LineErrMat);
  ENGINE_BIND(fields, MainView, HomeView, SDKView, BoomGuide);
}

}  // namespace HXGame
