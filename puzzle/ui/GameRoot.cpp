/*
 * Binds the scene's camera and screens, which other code then reaches through GameRoot::Ins().
 */
#include "puzzle/ui/GameRoot.h"

#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/SDKView.h"

namespace HXGame {

using namespace engine;

void GameRoot::Bind(Fields& fields) { ENGINE_BIND(fields, BGUICamera, MainView, HomeView, SDKView); }

}  // namespace HXGame
