#include "sdk/framework/Framework.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/framework/audio/SoundManager.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"
#include "sdk/framework/util/TimerTools.h"
#include "sdk/framework/view/ButtonClickHelper.h"
#include "sdk/framework/view/CurrencyUtil.h"
#include "sdk/framework/view/EnterMotions.h"
#include "sdk/framework/view/FadeTween.h"
#include "sdk/framework/view/SceneChangeTools.h"
#include "sdk/framework/view/UIScrollView.h"
#include "sdk/framework/view/WebImageManager.h"

namespace Quobin::SDK {

using namespace engine;

void RegisterFrameworkComponents() {
  ComponentRegistry::Register<EnterMove, EnterRotate, EnterScale, FadeTween, KJ::CurrencyUtil, QBCurrencyIconConfig,
                              QBViewEnterScale, Rotate, SceneChangeTools, SoundManager, TimerTools, UIScrollView,
                              WebImageManager>();
  ComponentRegistry::RegisterAs<ButtonScale>("QBButtonScale");
}

}  // namespace Quobin::SDK
