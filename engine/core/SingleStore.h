#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The singles of one runtime.
class SingleStore {
 public:
  /// Null while no runtime exists.
  static SingleStore* Current() { return s_current; }

  [[nodiscard]] void* Find(const void* key) const;
  void* Add(const void* key, std::shared_ptr<void> single);
  void Drop(const void* key);
  void FreeDropped();
  /// Latest first, so that each can still use those it was built on.
  void Clear();

  /// Apart from the others, since other threads write to it while singles come and go.
  Log log;

 private:
  friend class Runtime;

  /// The store of the runtime that exists, set by it.
  static SingleStore* s_current;

  struct Entry {
    const void* key;
    std::shared_ptr<void> single;
  };

  std::unordered_map<const void*, void*> m_byKey;
  std::vector<Entry> m_entries;
  std::vector<std::shared_ptr<void>> m_dropped;
};

}  // namespace engine
