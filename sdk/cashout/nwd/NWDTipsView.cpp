#include "sdk/cashout/nwd/NWDTipsView.h"

#include "engine/ui/Button.h"
#include "sdk/core/VPath.h"

namespace Quobin::SDK {

using namespace engine;

void NWDTipsView::Bind(Fields& fields) { ENGINE_BIND(fields, mContiueBtn); }

void NWDTipsView::OnCreate() {
  mContiueBtn->onClick.Add(WhileAlive([this] {
    Close();
    mViewImp->OnDestroy(DismissReason::UserClose);
  }));
}

NWDTipsController::NWDTipsController() : HostedController(VPath::NWDTipsView, ViewLayer::Middle) {}

}  // namespace Quobin::SDK
