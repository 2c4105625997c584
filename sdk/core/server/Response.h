#pragma once

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/MsgAckRoot.h"

namespace Quobin::SDK::Server {

/// A reply as `ServerNet` hands it over. A success without the record that it should carry has been turned into a
/// failure, and the `data` of a failure is blank: there is never a record that cannot be read.
template <class Data>
struct Response : MsgAckRoot {
  Data data;
  ENGINE_DERIVED_RECORD(MsgAckRoot, data)
};

}  // namespace Quobin::SDK::Server
