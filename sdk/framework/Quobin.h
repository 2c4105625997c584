#pragma once

// The SDK's namespaces. Code inside `Quobin::SDK` names the engine and the framework without qualification.

#include "engine/Engine.h"

namespace Quobin {

using namespace engine;

namespace SDK {

namespace Config {}
namespace Login {}
namespace Net {}
namespace Server {}
namespace View {}

using namespace Config;
using namespace Login;
using namespace Net;
using namespace Server;
using namespace View;

}  // namespace SDK
}  // namespace Quobin
