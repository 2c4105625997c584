/*
 * Holds the new user's tasks and keeps them, with the activity's state, in Preferences. A config
 * is read into records, InitTask merges in the stored counts, and from then on Count changes a
 * task in place and saves the whole table. Task ids must be normalised by the caller, as InitTask
 * stores them that way.
 */
#include "sdk/cashout/nwd/NWDModel.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "sdk/cashout/tasks/TaskRules.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr float kTipSeconds = 2;

/// The task with its keys spelt as the record spells them.
JsonValue Respelt(const JsonValue& task) {
  // A default record supplies the proper field names. A key that differs from one only in case
  // takes its spelling, and a key that matches none is dropped.
  const JsonValue record = ToJsonValue(NWDTaskData());
  JsonValue respelt(JsonValue::Kind::Object);
  for (const JsonMember& member : task.Members()) {
    for (const JsonMember& field : record.Members()) {
      if (GameUtils::EqualsIgnoringCase(member.key, field.key)) respelt.Set(field.key, member.value);
    }
  }
  return respelt;
}

void Reach(NWDTaskData& task, int count) {
  task.nowValue = count;
  if (count >= task.target) task.IsFinish = true;
}

}  // namespace

void NWDTaskData::Finish(int value) {
  if (!IsDisabled) Reach(*this, TaskRules::Add(nowValue, value, target));
}

void NWDTaskData::FinishTotal(int value) {
  if (!IsDisabled) Reach(*this, TaskRules::Raise(nowValue, value, target));
}

std::optional<std::vector<NWDTaskData>> NWDModel::ReadTasks(std::string_view config) {
  const auto list = JsonValue::Parse(config);
  if (!list || !list->IsArray()) return std::nullopt;
  JsonValue respelt(JsonValue::Kind::Array);
  for (const JsonValue& task : list->Items()) respelt.Append(Respelt(task));
  return TaskRules::ReadTasks<NWDTaskData>(respelt);
}

void NWDModel::InitTask(const std::vector<NWDTaskData>& tasks) {
  const JsonValue saved = JsonValue::Parse(Preferences::Inst().GetString(NWD_TASK_INFO)).value_or(JsonValue());
  for (NWDTaskData task : tasks) {
    task.id = TaskRules::Normalize(task.id);
    if (const JsonValue* record = saved.Find(task.id)) {
      // Only the count is taken from the record, and finishing is judged by the configured target:
      // a stored 3 finishes a target of 3 but not one of 5.
      if (const auto earlier = FromJsonValue<NWDTaskData>(Respelt(*record))) Reach(task, earlier->nowValue);
    }
    if (const bool* open = mTaskState.Find(task.id)) task.SetState(*open);
    mTaskDic[task.id] = task;
  }
  Save();
}

void NWDModel::Count(const std::string& id, void (NWDTaskData::*step)(int), int value) {
  NWDTaskData* task = mTaskDic.Find(id);
  // A finished task is left alone, so its toast and tracking event are not repeated.
  if (!task || task->IsFinish) return;
  (task->*step)(value);
  Save();
  if (!task->IsFinish) return;
  Global::GetController<GameToastController>()->ShowMidDownTip(task->title + " mission complete!", kTipSeconds);
  AppsFlyerEventTracker::Track(eventGameTrack::littlecashout_QuestTask, {"id", id});
}

const NWDTaskData* NWDModel::SetTaskState(const std::string& id, bool value) {
  // Remembered even when the task is missing, for InitTask to apply.
  mTaskState[id] = value;
  NWDTaskData* task = mTaskDic.Find(id);
  if (!task) return nullptr;
  task->SetState(value);
  Save();
  return task;
}

bool NWDModel::IsAllDone() const {
  // all_of is true for an empty range, so without the first test an unloaded list would count as
  // done.
  return !mTaskDic.empty() && std::ranges::all_of(mTaskDic, [](const auto& entry) { return entry.second.IsFinish; });
}

void NWDModel::PlayActionBack(const std::string& id) const {
  if (const Action* act = m_playActions.Find(id)) (*act)();
}

NWDState NWDModel::state() {
  return ParseEnum<NWDState>(Preferences::Inst().GetString(NWD_STATE_INFO)).value_or(NWDState::eStart);
}

void NWDModel::SetState(NWDState state) {
  Preferences::Inst().SetString(NWD_STATE_INFO, GameUtils::s(state));
  Preferences::Inst().Save();
}

void NWDModel::Save() const { Preferences::Inst().SetString(NWD_TASK_INFO, ToJson(mTaskDic)); }

}  // namespace Quobin::SDK
