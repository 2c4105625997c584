/*
 * Ties the scene references that other code reaches through `Ins()` to fields.
 */
#include "puzzle/board/BoardRoot.h"

#include "puzzle/board/BoomGuide.h"

namespace HXGame {

using namespace engine;

void BoardRoot::Bind(Fields& fields) {
  ENGINE_BIND(fields, Parent, BoardList, MainCamera, LineSucMat, LineErrMat, BoomGuide);
}

}  // namespace HXGame
