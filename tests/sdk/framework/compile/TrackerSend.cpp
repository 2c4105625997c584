// Built apart in each of its variants by a test: the send as the timing report writes it must compile, and no send in
// which the event's name and the key "event_id" change places may.
#include <string>

#include "sdk/framework/events/SDKBus.h"

void Report(const std::string& name, const std::string& timing) {
#if defined(NAMED_FIELDS)
  SDKBus::Send(SDKBus::EventTracker{.name = name, .id = 404, .info = timing});
#elif defined(KEY_FIRST_IN_THE_EVENT)
  SDKBus::Send(SDKBus::EventTracker{"event_id", name, 404, "event_info", timing});
#elif defined(KEY_FIRST_IN_THE_VALUES)
  SDKBus::Send<eventType::EventTracker>("event_id", name, 404, "event_info", timing);
#elif defined(KEY_FIRST_ON_THE_WIRE)
  GameEventManager::Dispatch(eventType::EventTracker, {"event_id", name, 404, "event_info", timing});
#endif
}
