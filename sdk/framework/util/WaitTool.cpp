/*
 * Keeps the handle of the newest delayed action, its delay rounded to whole milliseconds; a new
 * wait replaces the handle.
 */
#include "sdk/framework/util/WaitTool.h"

#include <cmath>

namespace Quobin::SDK {

using namespace engine;

void WaitTool::Wait(float time, Action act) {
  Single<WaitTool>().ins = AfterRealTime(std::nearbyint(time * 1000) / 1000., std::move(act));
}

void WaitTool::RemoveAll() { Single<WaitTool>().ins.Stop(); }

}  // namespace Quobin::SDK
