#pragma once

// What nearly every feature uses. The HTTP client, the configuration assets and the rarer components have their own
// headers.

#include "sdk/framework/audio/QBAudio.h"
#include "sdk/framework/audio/QBAudioRes.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/QBDebug.h"
#include "sdk/framework/view/BaseController.h"
#include "sdk/framework/view/ButtonClickHelper.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK {

/// Makes the framework's components known to templates.
void RegisterFrameworkComponents();

}  // namespace Quobin::SDK
