/*
 * Keeps a list of callbacks for each event name and passes a triggered event's data to them.
 */
#include "puzzle/ztbase/EventSys.h"

namespace ZTBASE {

void EventSys::AddListionter(const std::string& name, EventDelget callback) {
  auto& listeners = m_Dictionary[name];
  if (!listeners) listeners = std::make_shared<std::vector<EventDelget>>();
  listeners->push_back(std::move(callback));
}

void EventSys::RemoveListionter(const std::string& name) { m_Dictionary.erase(name); }

void EventSys::TriggerEvent(const std::string& name, const IData* data) {
  const auto found = m_Dictionary.find(name);
  if (found == m_Dictionary.end()) return;
  const auto listeners = found->second;
  // Goes by index because a listener that adds another may move the vector's storage, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < listeners->size(); ++i) (*listeners)[i](data);
}

}  // namespace ZTBASE
