// Builds, or fails to build, as a host game's file would: one that opens the SDK's and the puzzle's namespaces and
// keeps names of its own that the engine also has. An ambiguous `Node` here means that a public header has let the
// engine's names out again.

#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/SysBase.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/framework/Quobin.h"

using namespace Quobin;
using namespace Quobin::SDK;
using namespace QBSDK;
using namespace HXGame;
using namespace ZTBASE;

namespace {

struct Node {
  int id = 0;
};
struct Component {};

}  // namespace

// Named from the global scope, where every namespace opened above is seen at once.
[[maybe_unused]] static Node hostNode;
[[maybe_unused]] static Component hostComponent;
