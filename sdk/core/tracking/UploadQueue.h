#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/tracking/BISaveData.h"

namespace Quobin::SDK {

/// Analytics records, oldest first, and their enciphered file. Every change rewrites the file.
class UploadQueue {
 public:
  using Ids = std::vector<std::string>;

  /// The rows for one request, and the records that it settles, which include those no longer worth sending.
  struct Batch {
    std::string logs;
    Ids ids;
  };

  /// Loads the file, without its stale records. One that cannot be read adds nothing.
  explicit UploadQueue(std::string_view fileName);

  void Add(BISaveData record);
  /// From the oldest `limit` records; with a name, only the events of that name among them.
  [[nodiscard]] Batch getData(std::size_t limit = std::numeric_limits<std::size_t>::max(),
                              const std::optional<std::string>& eventName = {}) const;
  void DeleteData(const Ids& ids);
  /// Counts a failed attempt.
  void UpdateDataTimes(const Ids& ids);

 private:
  /// A record keeps its JSON, so that saving does not serialise the whole queue again.
  struct Entry {
    explicit Entry(BISaveData data) : record(std::move(data)), json(engine::ToJson(record)) {}

    BISaveData record;
    std::string json;
  };

  void saveData() const;

  std::string m_path;
  std::vector<Entry> m_entries;
};

}  // namespace Quobin::SDK
