#include "app/PhoneCommands.h"

#include <nlohmann/json.hpp>

#include "engine/core/Singles.h"
#include "engine/drive/Console.h"
#include "engine/storage/Record.h"
#include "platform/standin/AdStandIn.h"
#include "platform/standin/AttributionStandIn.h"

namespace app {

using namespace engine;
using Json = nlohmann::ordered_json;

void AddPhoneCommands(Console& console) {
  console.Add("ad", [](Console::Arguments& arguments, Json&) {
    const auto ending = ParseEnum<platform::AdEnding>(arguments.Word());
    // Thrown before the assignment, so a misspelt word leaves the earlier ending in force.
    if (!ending) throw DriveError("expected reward, late, skip, fail or none");
    Single<platform::AdStandIn>().ending = *ending;
  });
  console.Add("events", [](Console::Arguments&, Json& answer) {
    Json& events = answer["events"] = Json::array();
    for (const auto& [name, values] : Single<platform::AttributionStandIn>().events.Take()) {
      // An event without values is written as if it had an empty map.
      events.push_back({{"name", name}, {"values", Json::parse(ToJson(values.value_or(StringMap{})))}});
    }
  });
}

}  // namespace app
