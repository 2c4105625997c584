#pragma once

// The puzzle's namespace. Its headers name the engine and the framework in full, so that a host that opens it takes in
// none of their names.

#include "puzzle/ztbase/SysManager.h"

namespace HXGame {}
