/*
 * Keeps one object per key in two views that must change together: `m_byKey` for lookup and
 * `m_entries` for the order of creation. A dropped single moves to `m_dropped`, where `Find` no
 * longer sees it but it lives on until `FreeDropped`. The templates of Singles.h come in through
 * the `detail` functions, and finding or adding first checks the calling thread.
 */
#include "engine/core/SingleStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Singles.h"

namespace engine {
namespace {

thread_local bool t_refusesSingles = false;

/// The singles belong to the main thread, which may change them at any moment.
void CheckThread() {
  if (t_refusesSingles) throw std::logic_error("A job of the worker asked for a single of the runtime");
}

}  // namespace

void* SingleStore::Find(const void* key) const {
  const auto found = m_byKey.find(key);
  return found == m_byKey.end() ? nullptr : found->second;
}

// Dropping first puts a replacement at the end of `m_entries`, so that `Clear` treats it as the
// latest.
void* SingleStore::Add(const void* key, std::shared_ptr<void> single) {
  Drop(key);
  m_byKey[key] = single.get();
  return m_entries.emplace_back(Entry{key, std::move(single)}).single.get();
}

void SingleStore::Drop(const void* key) {
  if (m_byKey.erase(key) == 0) return;
  const auto entry = std::ranges::find(m_entries, key, &Entry::key);
  m_dropped.push_back(std::move(entry->single));
  m_entries.erase(entry);
}

// A destructor run here may drop further singles. The exchange leaves an empty `m_dropped` for
// them to join, and the loop repeats until none are added.
void SingleStore::FreeDropped() {
  while (!m_dropped.empty()) std::exchange(m_dropped, {});
}

void SingleStore::Clear() {
  FreeDropped();
  // One at a time, looking at the end anew, since a destructor may drop or add singles and still
  // find the earlier ones.
  while (!m_entries.empty()) {
    Drop(m_entries.back().key);
    FreeDropped();
  }
}

SingleStore* SingleStore::s_current = nullptr;

const Application& Application::Inst() { return *FindSingle<Application>(); }

void detail::RefuseSinglesOnThisThread() { t_refusesSingles = true; }

void* detail::FindSingle(const void* key) {
  CheckThread();
  const SingleStore* store = SingleStore::Current();
  return store ? store->Find(key) : nullptr;
}

void* detail::AddSingle(const void* key, std::shared_ptr<void> single) {
  CheckThread();
  SingleStore* store = SingleStore::Current();
  if (!store) throw std::logic_error("A single was asked for while no Runtime exists");
  return store->Add(key, std::move(single));
}

void detail::DropSingle(const void* key) {
  if (SingleStore* store = SingleStore::Current()) store->Drop(key);
}

}  // namespace engine
