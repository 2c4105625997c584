/*
 * Stores numbers as text and reads them back by parsing, while maps and nodes travel as objects
 * beside that text.
 */
#include "sdk/framework/events/EventArgs.h"

#include <limits>

#include "sdk/framework/util/GameUtils.h"

using namespace engine;
using Quobin::SDK::GameUtils::ParseDouble;

namespace {

// One shared empty argument lets operator[] return a reference even for an index past the end.
const EventArg kMissing;

}  // namespace

EventArg::EventArg(float value) : m_text(fmt::format("{}", value)) {}
EventArg::EventArg(double value) : m_text(fmt::format("{}", value)) {}
EventArg::EventArg(StringMap map) : m_object(std::move(map)) {}
EventArg::EventArg(Node& node) : m_object(Ref<Node>(node)) {}

int EventArg::ToInt(int fallback) const {
  const double value = ToDouble(fallback);
  // The range is checked before the cast because converting an out-of-range double to int is
  // undefined. NaN fails both comparisons and gives the fallback.
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : fallback;
}

double EventArg::ToDouble(double fallback) const { return ParseDouble(m_text).value_or(fallback); }

Ref<Node> EventArg::ToNode() const {
  const auto* node = As<Ref<Node>>();
  return node ? *node : nullptr;
}

const EventArg& EventArgs::operator[](std::size_t index) const { return index < size() ? m_values[index] : kMissing; }
