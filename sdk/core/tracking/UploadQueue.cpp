#include "sdk/core/tracking/UploadQueue.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/storage/Files.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

bool Contains(const UploadQueue::Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

UploadQueue::UploadQueue(std::string_view fileName) : m_path(Files::InDataFolder(fileName)) {
  const auto text = Files::Read(m_path);
  if (!text) return;
  auto records = SDKMiniJson::Deserialize<std::vector<BISaveData>>(EncryUtil::DecrypData(GameUtils::Trim(*text)));
  if (!records) return;
  for (BISaveData& record : *records) {
    if (!record.IsStale()) m_entries.emplace_back(std::move(record));
  }
}

void UploadQueue::Add(BISaveData record) {
  m_entries.emplace_back(std::move(record));
  saveData();
}

UploadQueue::Batch UploadQueue::getData(std::size_t limit, const std::optional<std::string>& eventName) const {
  Batch batch;
  for (const auto& [record, json] : std::span(m_entries).first(std::min(limit, m_entries.size()))) {
    if (eventName && (!record.userEvent || record.userEvent->event_name != *eventName)) continue;
    batch.ids.push_back(record.id);
    if (!record.IsEligible()) continue;
    if (!batch.logs.empty()) batch.logs += kRowSeparator;
    batch.logs += record.RowText();
  }
  return batch;
}

void UploadQueue::DeleteData(const Ids& ids) {
  if (std::erase_if(m_entries, [&](const Entry& entry) { return Contains(ids, entry.record.id); }) > 0) saveData();
}

void UploadQueue::UpdateDataTimes(const Ids& ids) {
  for (auto& [record, json] : m_entries) {
    if (!Contains(ids, record.id)) continue;
    if (record.times < std::numeric_limits<int>::max()) ++record.times;
    json = ToJson(record);
  }
  saveData();
}

void UploadQueue::saveData() const {
  std::size_t size = 2;
  for (const Entry& entry : m_entries) size += entry.json.size() + 1;
  std::string list;
  list.reserve(size);
  list += '[';
  for (const Entry& entry : m_entries) {
    if (list.size() > 1) list += ',';
    list += entry.json;
  }
  list += ']';
  // This runs for every event, and no analytics row is worth a frame spent waiting for the disk.
  Files::Replace(m_path, EncryUtil::EntryData(list) + '\n', /*flush=*/false);
}

}  // namespace Quobin::SDK
