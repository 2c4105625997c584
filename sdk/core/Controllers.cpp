// The one place where the root object knows of the features.

#include "sdk/core/QuobinSDK.h"
#include "sdk/core/views/GameLoadingUI.h"
#include "sdk/core/views/GameToastView.h"
#include "sdk/core/views/RuleView.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK {

// Controllers that subscribe to an event when they are made hear it in this order.
void QuobinSDK::InitController() {
  Global::RegistController<GameLoadingController>();
  Global::RegistController<GameToastController>();
  Global::RegistController<RuleController>();
}

}  // namespace Quobin::SDK
