#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A small map from texts that keeps its entries in the order they were first set. Look-ups are linear.
template <class V>
class OrderedMap {
 public:
  using mapped_type = V;
  using value_type = std::pair<std::string, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  /// The value under `key`, added at the end when there is none.
  V& operator[](std::string_view key) {
    V* found = Find(key);
    return found ? *found : m_entries.emplace_back(key, V{}).second;
  }
  /// Adds an entry whose key is known to be new, without looking for it.
  void emplace(std::string key, V value) { m_entries.emplace_back(std::move(key), std::move(value)); }
  void erase(std::string_view key) {
    std::erase_if(m_entries, [key](const value_type& entry) { return entry.first == key; });
  }
  void clear() { m_entries.clear(); }

  [[nodiscard]] const V* Find(std::string_view key) const {
    for (const auto& entry : m_entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  [[nodiscard]] V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  [[nodiscard]] bool contains(std::string_view key) const { return Find(key) != nullptr; }
  [[nodiscard]] bool empty() const { return m_entries.empty(); }
  [[nodiscard]] std::size_t size() const { return m_entries.size(); }

  [[nodiscard]] auto begin() const { return m_entries.begin(); }
  [[nodiscard]] auto end() const { return m_entries.end(); }
  [[nodiscard]] auto begin() { return m_entries.begin(); }
  [[nodiscard]] auto end() { return m_entries.end(); }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<value_type> m_entries;
};

using StringMap = OrderedMap<std::string>;

}  // namespace engine
