#pragma once

// The SDK's namespaces. Code inside `Quobin::SDK` names the framework's layers without qualification; it names the
// engine in full, so that a host that opens an SDK namespace takes in none of the engine's names.

#include "engine/Engine.h"

namespace Quobin::SDK {

inline namespace Config {}
inline namespace Login {}
inline namespace Net {}
inline namespace Server {}
inline namespace View {}

}  // namespace Quobin::SDK
