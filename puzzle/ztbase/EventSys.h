#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/ztbase/IData.h"
#include "puzzle/ztbase/SysManager.h"

namespace ZTBASE {

struct EventConfig {
  /// The table of available reward entrances has been filled.
  static constexpr auto Stimulate = "Stimulate";
  /// The achievement milestones have arrived.
  static constexpr auto ScoreArchive = "ScoreArchive";
  /// No tile has been tapped for a while.
  static constexpr auto LongIdle = "LongIdle";
  static constexpr auto BlockClicked = "BlockClicked";
};

/// The game's event bus.
class EventSys : public SysBase {
 public:
  using EventDelget = engine::Callback<const IData*>;

  [[nodiscard]] static EventSys& Ins() { return SysManager::GetSys<EventSys>(SysEnum::EventSys); }

  void AddListionter(const std::string& name, EventDelget callback);
  /// Drops every listener of `name`.
  void RemoveListionter(const std::string& name);
  /// Calls the listeners in the order they were added, including those added meanwhile.
  void TriggerEvent(const std::string& name, const IData* data = nullptr);

 private:
  /// Shared, so that a list outlives its removal by one of its own listeners.
  std::map<std::string, std::shared_ptr<std::vector<EventDelget>>> m_Dictionary;
};

}  // namespace ZTBASE
