#include "sdk/core/tracking/TrackArgs.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Quobin::SDK {

TrackArg::TrackArg(float value) : text(fmt::format("{}", value)) {}
TrackArg::TrackArg(double value) : text(fmt::format("{}", value)) {}

TrackArgs& TrackArgs::Add(TrackArg key, TrackArg value) {
  m_none = false;
  if (const auto map = std::exchange(m_map, std::nullopt)) {
    for (const auto& [mapKey, mapValue] : *map) Add(mapKey, mapValue);
  }
  m_items.push_back(std::move(key));
  m_items.push_back(std::move(value));
  return *this;
}

std::optional<engine::StringMap> TrackArgs::ToMap() const {
  if (m_map || m_none || m_items.size() == 1) return m_map;
  engine::StringMap map;
  for (std::size_t i = 0; i + 1 < m_items.size(); i += 2) {
    const auto& key = m_items[i].text;
    if (!key) continue;
    if (map.contains(*key)) throw std::invalid_argument(fmt::format("the event's key \"{}\" is given twice", *key));
    map.emplace(*key, m_items[i + 1].text.value_or("null"));
  }
  return map;
}

}  // namespace Quobin::SDK
