// The entrances of the three-day gift and the new user's withdrawal.

#include "sdk/cashout/mdg/MDGController.h"
#include "sdk/cashout/nwd/NWDController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;

using namespace ::Quobin::SDK;

// The MDG calls go through the controller's single instance, and the view delegate is wrapped
// before it gets there.
void MDG::show(const ViewDelegarePtr& viewImp) { MDGController::Inst().Show(TransferViewDelegare::Wrap(viewImp)); }
void MDG::SetAutoOpenState(bool state) { MDGController::Inst().SetAutoOpen(state); }
// TurnOff and TurnOn share TaskTurn and differ in the flag alone: false here, true below.
void MDG::TurnOff(const std::string& taskId) { MDGController::Inst().TaskTurn(taskId, false); }
void MDG::TurnOn(const std::string& taskId) { MDGController::Inst().TaskTurn(taskId, true); }
void MDG::UpdateProgress(const std::string& taskId, int value) { MDGController::Inst().UpdateProgress(taskId, value); }
// The callback is taken by value and moved on, so what it captured is not copied a second time.
void MDG::AddMDGStateListener(Callback<bool> cb) { MDGController::Inst().AddMDGStateListener(std::move(cb)); }
void MDG::AddMDGDoneListener(Action cb) { MDGController::Inst().AddMDGDoneListener(std::move(cb)); }
void MDG::Close() { MDGController::Inst().Close(); }

void MDG::RegisterPlayAction(const std::string& taskId, Action act) {
  MDGController::Inst().RegisterPlayAction(taskId, std::move(act));
}

// Novice offers the same calls as MDG, but on NWDController.
void Novice::show(const ViewDelegarePtr& viewImp) { NWDController::Inst().Show(TransferViewDelegare::Wrap(viewImp)); }
void Novice::SetAutoOpenState(bool state) { NWDController::Inst().SetAutoOpen(state); }
// The calls that name a task are static on NWDController, here and in TurnOn, UpdateProgress and
// RegisterPlayAction, so they do not go through Inst() as the window and listener calls do.
void Novice::TurnOff(const std::string& taskId) { NWDController::TaskTurn(taskId, false); }
void Novice::TurnOn(const std::string& taskId) { NWDController::TaskTurn(taskId, true); }
void Novice::UpdateProgress(const std::string& taskId, int value) { NWDController::UpdateProgress(taskId, value); }
void Novice::AddStateListener(Callback<bool> cb) { NWDController::Inst().AddStateListener(std::move(cb)); }
void Novice::AddDoneListener(Action cb) { NWDController::Inst().AddDoneListener(std::move(cb)); }
void Novice::Close() { NWDController::Inst().Close(); }

void Novice::RegisterPlayAction(const std::string& taskId, Action act) {
  NWDController::RegisterPlayAction(taskId, std::move(act));
}

}  // namespace QBSDK
