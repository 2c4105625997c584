#pragma once

// The vocabulary of the puzzle: the engine and the framework under their plain names.

#include "puzzle/ztbase/SysManager.h"

namespace HXGame {

using namespace engine;
using namespace ZTBASE;

}  // namespace HXGame
