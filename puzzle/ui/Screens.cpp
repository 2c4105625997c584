/*
 * Enters the component classes of the game's screens, its HUD and its shop in the engine's
 * registry. It makes no objects and keeps no state of its own. A further component that a template
 * should be able to use needs its header above and its name in one of the lists below.
 */
#include "puzzle/ui/Screens.h"

#include "engine/scene/ComponentRegistry.h"
#include "puzzle/ui/BuyView.h"
#include "puzzle/ui/CircleGuideView.h"
#include "puzzle/ui/CoinTools.h"
#include "puzzle/ui/ComgratulationsView.h"
#include "puzzle/ui/DetailsView.h"
#include "puzzle/ui/GuideView.h"
#include "puzzle/ui/HomeView.h"
#include "puzzle/ui/HowToPlayView.h"
#include "puzzle/ui/LoadingView.h"
#include "puzzle/ui/MainView.h"
#include "puzzle/ui/NewFunctionView.h"
#include "puzzle/ui/PassView.h"
#include "puzzle/ui/PropTools.h"
#include "puzzle/ui/RedDot.h"
#include "puzzle/ui/ReviveView.h"
#include "puzzle/ui/RotateTools.h"
#include "puzzle/ui/SDKView.h"
#include "puzzle/ui/ScoreSlider.h"
#include "puzzle/ui/SettingView.h"
#include "puzzle/ui/ShopItem.h"
#include "puzzle/ui/ShopView.h"
#include "puzzle/ui/Toast.h"

namespace HXGame {

using namespace engine;

void RegisterScreenComponents() {
  ComponentRegistry::Register<LoadingView, HomeView, SettingView, DetailsView, PassView, ReviveView, Toast>();
  ComponentRegistry::Register<GuideView, HowToPlayView, CircleGuideView, CircleGuidance, GuidanceEventPenetrate>();
  // These are the parts of the HUD during a level. BoxTools has no include of its own here; its
  // header comes in with ScoreSlider.h.
  ComponentRegistry::Register<MainView, PropTools, ScoreSlider, BoxTools, CashBoxTools, CoinTools, TextTools>();
  ComponentRegistry::Register<SDKView, NewFunctionView, RedDot, RotateTools>();
  ComponentRegistry::Register<ShopView, ShopItem, BuyView, ComgratulationsView>();
}

}  // namespace HXGame
