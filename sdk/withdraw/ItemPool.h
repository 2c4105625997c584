#pragma once

#include <string_view>
#include <vector>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The rows of one list, kept for its next layout.
template <class Item>
class ItemPool {
 public:
  /// The names under which the template gives the path of a row's own template, and the rows' parent.
  void Bind(engine::Fields& fields, std::string_view original, std::string_view parent) {
    fields(original, m_original);
    fields(parent, m_parent);
    fields.Optional("filler", m_filler);
  }

  void ResetLayout() {
    for (const engine::Ref<Item>& item : use) item->GetNode().SetActive(false);
    pool.insert(pool.end(), use.begin(), use.end());
    use.clear();
    if (m_filler) m_filler->SetActive(true);
  }

  /// The next row of the list, shown.
  Item& CreateItem() {
    if (pool.empty())
      pool.emplace_back(
          engine::Ref<engine::Node>(engine::Resources::Instantiate(m_original, m_parent))->Require<Item>());
    Item& item = *pool.back();
    pool.pop_back();
    item.GetNode().SetActive(true);
    item.GetNode().SetSiblingIndex(static_cast<int>(use.size()));
    use.emplace_back(item);
    if (m_filler) m_filler->SetActive(use.size() == 1);
    return item;
  }

 private:
  std::string m_original;
  engine::Ref<engine::Node> m_parent;
  /// A picture for the room that one row, or none, leaves empty; not every list has one.
  engine::Ref<engine::Node> m_filler;
  std::vector<engine::Ref<Item>> pool, use;
};

}  // namespace Quobin::SDK
