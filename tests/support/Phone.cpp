/*
 * Lets a test choose how ads end and read the attribution events, through the singles that stand
 * in for both services.
 */
#include "tests/support/Phone.h"

namespace test {

using engine::Single;

void SetAds(AdEnding ending) { Single<platform::AdStandIn>().ending = ending; }

std::vector<AttributionEvent> TakeEvents() { return Single<platform::AttributionStandIn>().events.Take(); }

std::vector<std::string> TakeEventNames(std::string_view prefix) {
  std::vector<std::string> names;
  for (const AttributionEvent& event : TakeEvents()) {
    // Names without the prefix are left out of the result, but their events have been taken all
    // the same.
    if (event.name.starts_with(prefix)) names.push_back(event.name);
  }
  return names;
}

std::vector<engine::StringMap> Tracked(std::string_view name) {
  std::vector<engine::StringMap> found;
  for (const AttributionEvent& event : Single<platform::AttributionStandIn>().events.All()) {
    // An event without values gives an empty map, so the result has one entry for each matching
    // event.
    if (event.name == name) found.push_back(event.values.value_or(engine::StringMap{}));
  }
  return found;
}

}  // namespace test
