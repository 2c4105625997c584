#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

/// What a stand-in was asked, oldest first. Only the latest entries are kept, since in play nobody reads them.
template <class T>
class Journal {
 public:
  static constexpr std::size_t kCapacity = 1000;

  void Add(T entry) {
    if (m_entries.size() == kCapacity) m_entries.pop_front();
    m_entries.push_back(std::move(entry));
  }
  [[nodiscard]] const std::deque<T>& All() const { return m_entries; }
  /// The entries since the last `Take`.
  std::vector<T> Take() {
    const std::deque<T> taken = std::exchange(m_entries, {});
    return {taken.begin(), taken.end()};
  }

 private:
  std::deque<T> m_entries;
};

}  // namespace platform
