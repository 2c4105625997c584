#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/storage/Record.h"

namespace platform {

struct PushNotification {
  std::string title, body;
  ENGINE_RECORD(title, body)
};

struct PushMessage {
  PushNotification notification;
};

class PushMessaging {
 public:
  static constexpr int kAvailable = 0;

  virtual ~PushMessaging() = default;
  static PushMessaging& Inst();

  /// Answers in a later frame with `kAvailable` or another status. Throws when the check cannot start.
  virtual void CheckDependencies(engine::Callback<int> done) = 0;

  engine::Signal<const std::string&> tokenReceived;
  engine::Signal<const PushMessage&> messageReceived;
};

}  // namespace platform
