#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Net {

/// The envelope of every reply. A reply record derives from it and adds its `data`.
struct MsgAckRoot {
  /// The client's own codes: no usable reply, a successful reply that does not fit its record, and a payment left
  /// unsent because the device could not keep it.
  static constexpr int kNoReply = -1, kUnreadable = -2, kNotKept = -3;

  [[nodiscard]] bool Succeeded() const { return code == 0; }

  int code = 0;
  std::string msg;
  /// Not on the wire: the request went out and no usable reply came back, so the server may have done what it asked.
  bool unanswered = false;
  ENGINE_RECORD(code, msg)
};

/// The usual reply record: `using DoubledRes = Reply<DoubledAwardInfo>`.
template <class Data>
struct Reply : MsgAckRoot {
  std::optional<Data> data;
  ENGINE_DERIVED_RECORD(MsgAckRoot, data)
};

}  // namespace Quobin::SDK::Net
