#include "engine/scene/ComponentRegistry.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Singles.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Inst() { return Single<ComponentRegistry>(); }

void ComponentRegistry::Add(std::string_view name, Factory factory) {
  if (m_factories.emplace(name, factory).first->second != factory) {
    throw std::logic_error(fmt::format("Two component classes are registered as {}", name));
  }
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
  const auto found = m_factories.find(name);
  return found == m_factories.end() ? nullptr : found->second;
}

}  // namespace engine
