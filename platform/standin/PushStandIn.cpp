/*
 * Answers the check in a later frame and, if the status is good, defers the token once more so
 * that it follows the answer.
 */
#include "platform/standin/PushStandIn.h"

#include "platform/standin/Desktop.h"

namespace platform {

void PushStandIn::CheckDependencies(engine::Callback<int> done) {
  ++checks;
  Later(WhileAlive([this, done = std::move(done)] {
    done(status);
    if (status == kAvailable) Later(WhileAlive([this] { tokenReceived(kToken); }));
  }));
}

}  // namespace platform
