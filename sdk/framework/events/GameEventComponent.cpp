/*
 * Adds a queue to the event table: DispatchAsyncEvent stores one call per subscriber, and
 * UpdateEvent later takes them from the back. Queued calls hold their own handler and arguments,
 * so removing a subscription does not withdraw them.
 */
#include "sdk/framework/events/GameEventComponent.h"

#include <stdexcept>
#include <string>

namespace {

constexpr int kMaxCallsPerUpdate = 501;

}  // namespace

void GameEventComponent::RemoveEvent(EventKey type) {
  Attempt("Remove all Event is Error:", [&] { mEventDic.erase(type); });
}

void GameEventComponent::RemoveEvent() {
  Attempt("Remove All Event is Error:", [&] { mEventDic.clear(); });
}

void GameEventComponent::DispatchAsyncEvent(EventKey type, const EventArgs& args) {
  Attempt("Dispatch Async is error:", [&] {
    for (const Subscription& subscription : Subscribers(type)) {
      mAsyncEventList.push_back({subscription.handler, args});
      // A once subscription ends when its call is queued, so a second dispatch before the update
      // does not queue it again.
      Spend(type, subscription);
    }
  });
}

void GameEventComponent::UpdateEvent() {
  Attempt("update event is error:", [&] {
    for (int calls = 0; calls < kMaxCallsPerUpdate && !mAsyncEventList.empty(); ++calls) {
      // Taken off the queue before the call, since the handler may queue more, and a call that
      // throws is not repeated.
      GameEventInfo call = std::move(mAsyncEventList.back());
      mAsyncEventList.pop_back();
      call.eventHandler(call.args);
    }
  });
}

void GameEventComponent::Dispose() {
  IsDispose = true;
  mEventDic.clear();
  mAsyncEventList.clear();
}

void GameEventComponent::EventHandlerError(const std::exception& error) {
  throw std::runtime_error(std::string("No Catch Exception:") + error.what());
}
