/*
 * Connects the public calls for the bubble, floating, pop and pass games to their controllers.
 * Each `Show` asks its gate first and returns if refused; otherwise it wraps the caller's delegate
 * and passes it on. Setters and `Remove` skip the gate. Apart from `BubbleGame::SetPosition`, the
 * calls use the controller without a check, so `InitController` has to run before them.
 */
#include "sdk/core/facade/QBSDK.h"
#include "sdk/games/bubble/BubbleGameController.h"
#include "sdk/games/floating/FloatGameController.h"
#include "sdk/games/pass/PassGameController.h"
#include "sdk/games/pop/PopGameController.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;
namespace {

constexpr std::string_view kNotInitialized = "SDK未初始化 code:";
constexpr EntranceGate kBubbleGate{EntranceType::Bubble, "foam_touchoff", kNotInitialized};
constexpr EntranceGate kFloatGate{EntranceType::Float, "hover_touchoff", kNotInitialized};
constexpr EntranceGate kPopGate{EntranceType::Auto, "complex_touchoff", kNotInitialized};
// This gate names no entrance type and no text of its own for a closed entrance, unlike the three
// above.
constexpr EntranceGate kPassGate{std::nullopt, "pass_touchoff"};

}  // namespace

void BubbleGame::Show(Vec2 position, const ViewDelegarePtr& viewImp) {
  if (!kBubbleGate.Admits(viewImp)) return;
  Global::GetController<BubbleGameController>()->Show(position, TransferViewDelegare::Wrap(viewImp));
}

void BubbleGame::SetPosition(Vec2 position) {
  // A position that comes before the controller is registered is dropped, not kept for later.
  if (const auto bubble = Global::GetController<BubbleGameController>()) bubble->SetPosition(position);
}

void BubbleGame::Remove() { Global::GetController<BubbleGameController>()->Remove(); }

void FloatGame::SetMoveTime(float time) { Global::GetController<FloatGameController>()->SetMoveTime(time); }

void FloatGame::SetMoveType(PathType type) { Global::GetController<FloatGameController>()->SetMoveType(type); }

void FloatGame::SetMovePath(std::vector<Vec2> points) {
  Global::GetController<FloatGameController>()->SetMovePath(std::move(points));
}

void FloatGame::Show(const ViewDelegarePtr& viewImp) {
  // The gate gets the caller's own delegate; the wrapped one is made only for a call that goes
  // through.
  if (!kFloatGate.Admits(viewImp)) return;
  Global::GetController<FloatGameController>()->Show(TransferViewDelegare::Wrap(viewImp));
}

void FloatGame::Remove() { Global::GetController<FloatGameController>()->Remove(); }

void PopGame::Show(const ViewDelegarePtr& viewImp) {
  if (!kPopGate.Admits(viewImp)) return;
  // The controller takes the game code as an argument, and this entrance always opens the same
  // game.
  Global::GetController<PopGameController>()->Show(eGameCode::daverevi__autogame, TransferViewDelegare::Wrap(viewImp));
}

void PopGame::Remove() { Global::GetController<PopGameController>()->Remove(); }

void Pass::Show(const std::string& title, const ViewDelegarePtr& viewImp) {
  if (!kPassGate.Admits(viewImp)) return;
  Global::GetController<PassGameController>()->Show(title, TransferViewDelegare::Wrap(viewImp));
}

void Pass::Remove() { Global::GetController<PassGameController>()->Remove(); }

}  // namespace QBSDK
