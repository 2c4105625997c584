#pragma once

#include <utility>

#include "puzzle/ztbase/GameBase.h"

namespace ZTBASE {

/// The component of the framework's root object: it hosts timed routines for plain objects.
class ObjectBase : public GameBase {
 public:
  engine::RoutineHandle StartCortinue(engine::Routine routine) { return StartRoutine(std::move(routine)); }
  void StopCortinue(engine::RoutineHandle handle) { handle.Stop(); }
};

}  // namespace ZTBASE
