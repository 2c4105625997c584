#pragma once

#include <memory>
#include <string>

#include "engine/storage/Record.h"
#include "sdk/cashout/tasks/TaskId.h"

namespace Quobin::SDK {

namespace MDGTaskConfig {

// The ids the SDK counts by itself, named here too, without opening their namespace to every includer.
using TaskId::Activity_ID, TaskId::Bubble_ID, TaskId::Eliminative_ID, TaskId::Float_ID, TaskId::Login_ID,
    TaskId::Offline_ID, TaskId::Pass_ID, TaskId::Scratch_ID, TaskId::Share_ID, TaskId::Slots_ID, TaskId::Wheel_ID;
/// Only the host counts it.
inline constexpr const char* Score_ID = "Score";
inline constexpr int MDGDurationHours = 72;

}  // namespace MDGTaskConfig

struct MDGTaskData {
  std::string id, title;
  int target = 0;
  /// The dollars that finishing it adds to the hidden sum, and to the one that is shown.
  float value = 0, displayValue = 0;
  ENGINE_RECORD(id, title, target, value, displayValue)
};

/// A daily task of the three-day gift. While it is switched off, its count stands still.
class MDGTaskBase {
 public:
  explicit MDGTaskBase(MDGTaskData data);
  virtual ~MDGTaskBase() = default;

  virtual void _Init();
  virtual void SetCurCount(int count);
  /// Counts one.
  virtual void Finish();
  /// A positive value raises the count to it; any other is added.
  virtual void Finish(int value);
  virtual void SetFinish(bool finished);
  virtual void SetDisabled(bool disabled) { IsDisabled = disabled; }
  virtual void SetState(bool open);

  MDGTaskData Data;
  std::string ID, Title;
  int CurCount = 0, TargetCount = 0;
  float Value = 0, DisplayValue = 0;
  bool IsFinish = false, IsDisabled = false, IsOpen = true;

 protected:
  void Reach(int count);
};

/// Follows the host's score, also downward and while it is switched off.
class MDGScoreTask final : public MDGTaskBase {
 public:
  using MDGTaskBase::Finish;
  using MDGTaskBase::MDGTaskBase;
  void Finish(int value) override;
};

// The other kinds have no rules of their own.
using MDGBubbleTask = MDGTaskBase;
using MDGFloatTask = MDGTaskBase;
using MDGEliminativeTask = MDGTaskBase;
using MDGScratchTask = MDGTaskBase;
using MDGLoginTask = MDGTaskBase;
using MDGSlotTask = MDGTaskBase;

using MDGTaskPtr = std::shared_ptr<MDGTaskBase>;

namespace MDGTaskFactory {
[[nodiscard]] MDGTaskPtr Create(MDGTaskData data);
}

}  // namespace Quobin::SDK
