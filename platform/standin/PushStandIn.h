#pragma once

#include "engine/core/Object.h"
#include "platform/PushMessaging.h"

namespace platform {

/// Reports its status and, if that is good, a token. No message ever comes by itself.
class PushStandIn : public PushMessaging, public engine::Object {
 public:
  static constexpr const char* kToken = "stand-in-push-token";

  void CheckDependencies(engine::Callback<int> done) override;

  int status = kAvailable;
  int checks = 0;
};

}  // namespace platform
