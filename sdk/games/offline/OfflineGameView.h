/*
 * Gives the offline gift the three-box window without any changes.
 */
#pragma once

#include "sdk/games/pickone/ThreeBoxView.h"

namespace Quobin::SDK {

class OfflineGameView : public ThreeBoxView {};

}  // namespace Quobin::SDK
