/*
 * Registers the puzzle's component classes with the engine, then instantiates the game's scene.
 */
#include "puzzle/Puzzle.h"

#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "puzzle/board/BGMgr.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BoardRoot.h"
#include "puzzle/board/BoomGuide.h"
#include "puzzle/flow/CountdownTools.h"
#include "puzzle/flow/GameSound.h"
#include "puzzle/flow/NumCountDownTools.h"
#include "puzzle/ui/GameRoot.h"
#include "puzzle/ui/Screens.h"
#include "puzzle/wiring/Game.h"
#include "puzzle/ztbase/EventTriggerListener.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

void RegisterPuzzleComponents() {
  // Registered under a name given by hand; the classes below pass none.
  ComponentRegistry::RegisterAs<ButtonScale>("ButtonScale");
  ComponentRegistry::Register<Game, GameRoot, GameSound, CountdownTools, NumCountDownTools>();
  ComponentRegistry::Register<Block, BlockBG, BoardFit, BoardRoot, BoomGuide>();
  RegisterScreenComponents();
}

void StartPuzzle() {
  // Comes before the scene is made, since templates can find just those component classes that are
  // registered.
  RegisterPuzzleComponents();
  if (!Resources::Instantiate("Scenes/Game")) throw std::runtime_error("the game's scene cannot be made");
}

}  // namespace HXGame
