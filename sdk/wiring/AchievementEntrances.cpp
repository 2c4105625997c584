/*
 * Passes the public achievement calls on to their controller, with a gate before showing and
 * before reading the levels. `Close` asks no gate, so an open window can be closed whatever the
 * gate says.
 */
#include "sdk/activities/achievements/GameAchievementsController.h"
#include "sdk/core/facade/QBSDK.h"

namespace QBSDK {

using namespace ::engine;
using namespace ::Quobin::SDK;
namespace {

constexpr EntranceGate kGate{
    .entrance = EntranceType::ScoreArchivement, .touchOff = "achievement_touchoff", .closed = "不是激励用户"};

}  // namespace

void Achievement::Show(int lasted, Callback<const AchievementBackData&> act, const ViewDelegarePtr& viewImp) {
  if (!kGate.Admits(viewImp)) return;
  Global::GetController<GameAchievementsController>()->Show(lasted, std::move(act),
                                                            TransferViewDelegare::Wrap(viewImp));
}

void Achievement::GetRewardLevel(Callback<const AchievementConfig&> act) {
  // There is no view to tell here, so a refusal reaches `act` as the config's code. `act` is moved
  // only once the gate has passed.
  if (!kGate.Check([&](ResultType refusal) { act({.code = refusal}); })) return;
  Global::GetController<GameAchievementsController>()->RegeistRewardLevel(std::move(act));
}

void Achievement::Close() { Global::GetController<GameAchievementsController>()->Close(); }

}  // namespace QBSDK
