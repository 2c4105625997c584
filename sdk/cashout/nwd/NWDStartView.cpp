#include "sdk/cashout/nwd/NWDStartView.h"

#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/cashout/nwd/NWDController.h"
#include "sdk/cashout/tasks/TaskRules.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 3, kLeaveSeconds = .5f;
/// The figure's shader takes the prize in units of this many dollars.
constexpr float kFigureUnit = 11;

}  // namespace

void NWDStartView::Bind(Fields& fields) { ENGINE_BIND(fields, mClainBtn, mLight, mNumber); }

void NWDStartView::OnCreate() {
  mClainBtn->onClick.Add(WhileAlive(&NWDStartView::Claim));
  mLight->SetRotation(180);
  Tween::Rotate(*mLight, -180, kTurnSeconds).SetEase(Ease::Linear).SetLoops(-1);
  mNumber->material->SetFloat("_Number", NWDModel::Inst().Amount / kFigureUnit);
}

void NWDStartView::Claim() {
  mClainBtn->interactable = false;
  NWDModel::SetState(NWDState::eTask);
  Tween::Scale(GetNode().Child(1), 0, kLeaveSeconds).OnComplete([this] { OpenTasks(); });
}

void NWDStartView::OpenTasks() {
  NWDController::Inst().Show(mViewImp);
  NWDController::TaskFinish(TaskId::Login_ID, 1, nullptr);
  NWDController::TaskFinish(TaskId::Activity_ID, TaskRules::ActiveDays(), nullptr);
  Close();
}

NWDStartController::NWDStartController() : HostedController(VPath::NWDStartView, ViewLayer::Middle) {}

}  // namespace Quobin::SDK
