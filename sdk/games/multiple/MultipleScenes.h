#pragma once

#include "sdk/core/Core.h"

/// The six games that a round of the dispatcher can name.
namespace Quobin::SDK::MultipleScenes {

inline constexpr EntranceGate kGate{EntranceType::Multiple, "multiple_touchoff"};

/// Opens, under `gameCode`, the game of each name in the round's `extensions`. It stops at the first that another
/// pop-up is in the way of, and reports `UIAbstacle`.
void Open(const std::string& gameCode, const Adv& adv, const ViewDelegarePtr& viewImp);
/// Asks each game to close what it shows under that code.
void Remove(eGameCode gameCode);

}  // namespace Quobin::SDK::MultipleScenes
