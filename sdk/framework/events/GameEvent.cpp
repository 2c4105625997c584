/*
 * Keeps an ordered handler list for each event key and calls the handlers synchronously. Every
 * public operation here runs inside Attempt, which refuses a disposed table and wraps errors.
 * Dispatch walks a copy of the list, so handlers may add or remove subscriptions while it runs.
 */
#include "sdk/framework/events/GameEvent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void GameEvent::AddEvent(EventKey type, GameEventHandler handler, bool isUseOnce, bool isFirst) {
  Attempt("Add event error:", [&] {
    auto& list = mEventDic[type];
    std::erase_if(list, [](const Subscription& listed) { return !listed.handler; });
    if (std::ranges::any_of(list, [&](const Subscription& listed) { return listed.handler.SameAs(handler); })) return;
    list.insert(isFirst ? list.begin() : list.end(), {std::move(handler), isUseOnce, ++m_lastId});
  });
}

void GameEvent::DispatchEvent(EventKey type, EventArgs args) {
  Attempt("Dispatch Event is error:", [&] {
    // A handler added during this dispatch waits for the next one, and one removed meanwhile is
    // still called from the copy.
    for (const Subscription& subscription : Subscribers(type)) {
      if (!subscription.handler) continue;
      // Ended before the call, so that a once handler which dispatches the same event again is not
      // entered twice.
      Spend(type, subscription);
      subscription.handler(args);
      if (args[0].CancelsDispatch()) return;
    }
  });
}

void GameEvent::RemoveEvent(EventKey type, const GameEventHandler& handler) {
  Attempt("Remove Event is Error:", [&] {
    // Without this check, operator[] would create an empty list for an unknown key.
    if (!HashEvent(type)) return;
    std::erase_if(mEventDic[type], [&](const Subscription& listed) { return listed.handler.SameAs(handler); });
  });
}

void GameEvent::Attempt(std::string_view prefix, const engine::Action& operation) const {
  try {
    if (IsDispose) throw std::logic_error("the event table has been disposed of");
    operation();
  } catch (const std::exception& error) {
    // Nested dispatches each add their prefix, so the message shows the depth.
    throw std::runtime_error(std::string(prefix) + error.what());
  }
}

std::vector<GameEvent::Subscription> GameEvent::Subscribers(EventKey type) const {
  return HashEvent(type) ? mEventDic.at(type) : std::vector<Subscription>();
}

void GameEvent::Spend(EventKey type, const Subscription& subscription) {
  if (!subscription.once || !HashEvent(type)) return;
  std::erase_if(mEventDic[type], [&](const Subscription& listed) { return listed.id == subscription.id; });
}
