/*
 * Supplies the slot machine's names, gate and ad scenes to the shared series code, which does the
 * rest.
 */
#include "sdk/games/slot/GameSlotController.h"

#include "sdk/games/slot/GameSlotView.h"

namespace Quobin::SDK {
namespace {

constexpr SeriesGame kSlot{.code = eGameCode::slot,
                           .path = VPath::GameSlotPath,
                           .gate = {EntranceType::Slot, "luckySlots_touchoff"},
                           .family = "luckySlots",
                           .page = "slotspage",
                           .videoId = AdScene::SLOT_VIDEO,
                           .doubleId = AdScene::SLOT_DOUBLE,
                           .insId = AdScene::SLOT_INS,
                           .bannerId = AdScene::SLOT_BANNER,
                           .reportsFailedEnd = true};

}  // namespace

// Defined here because the base template works on GameSlotView, which the header only declares and
// this file includes in full.
GameSlotController::GameSlotController() : SeriesControllerOf(kSlot) {}
GameSlotController::~GameSlotController() = default;

}  // namespace Quobin::SDK
