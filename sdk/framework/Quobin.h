#pragma once

// The SDK's namespaces. Code inside `Quobin::SDK` names the engine and the framework without qualification.

#include "engine/Engine.h"

namespace Quobin {

using namespace engine;

namespace SDK {

namespace Config {}
namespace Net {}
namespace View {}

using namespace Config;
using namespace Net;
using namespace View;

}  // namespace SDK
}  // namespace Quobin
