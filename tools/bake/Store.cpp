/*
 * Keeps a folder of made files in step with what they are made from. Want compares a fingerprint
 * of the ingredients with the ledger and queues a job where they differ, Make runs the queue on
 * several threads, and RemoveStale deletes what no Want has named. RemoveStale therefore has to
 * come after the last Want. Makers may run at the same time, so they must guard what they share.
 */
#include "tools/bake/Store.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <utility>

namespace bake {
namespace {

constexpr const char* kLedger = ".ledger";

/// Calls `work` with each index below `count`, and returns what each call threw.
std::vector<std::exception_ptr> ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  // One slot for each index, so two threads never write to the same one.
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) helpers.emplace_back(drain);
  drain();
  // Destroying the jthreads joins them, so the failures are complete before they are returned.
  helpers.clear();
  return failures;
}

}  // namespace

std::string Fingerprint(std::string_view content) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

Store::Store(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  std::ifstream ledger(folder_ / kLedger);
  if (!ledger) {
    // A folder with files but no ledger is refused, because RemoveStale would delete them.
    if (!ListFiles(folder_).empty()) throw Error(folder_, "holds files that were not baked; name an empty folder");
    SaveLedger();
  }
  for (std::string fingerprint, name; ledger >> fingerprint >> std::ws && std::getline(ledger, name);) {
    ledger_[name] = fingerprint;
  }
}

// Returns false for a name that was wanted before; the first call's ingredients and maker stand.
bool Store::Want(const std::string& name, std::string_view ingredients, Maker make) {
  if (!wanted_.insert(name).second) return false;
  std::string fingerprint = Fingerprint(ingredients);
  const auto known = ledger_.find(name);
  if (known == ledger_.end() || known->second != fingerprint || !fs::exists(PathOf(name))) {
    jobs_.push_back({name, std::move(fingerprint), std::move(make)});
  }
  return true;
}

int Store::Make() {
  const std::vector<Job> jobs = std::exchange(jobs_, {});
  if (jobs.empty()) return 0;

  // Forgotten first, so that a run that is cut short leaves no file under another's fingerprint.
  for (const Job& job : jobs) ledger_.erase(job.name);
  SaveLedger();
  const auto failures = ForEachInParallel(jobs.size(), [&](size_t index) { Run(jobs[index]); });
  for (size_t index = 0; index < jobs.size(); ++index) {
    // Finished files are recorded even if others failed, so the next run need not make them again.
    if (!failures[index]) ledger_[jobs[index].name] = jobs[index].fingerprint;
  }
  SaveLedger();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return static_cast<int>(jobs.size());
}

void Store::RemoveStale() {
  for (const fs::path& file : ListFiles(folder_)) {
    if (file != kLedger && !wanted_.contains(file)) fs::remove(folder_ / file);
  }
  if (std::erase_if(ledger_, [&](const auto& entry) { return !wanted_.contains(entry.first); }) > 0) SaveLedger();
}

void Store::Run(const Job& job) const {
  const fs::path file = PathOf(job.name);
  // The final name appears only once the maker has finished; a leftover draft goes with
  // RemoveStale.
  const fs::path draft = file.string() + ".part";
  fs::create_directories(file.parent_path());
  job.make(draft);
  fs::rename(draft, file);
}

void Store::SaveLedger() const {
  std::string text;
  for (const auto& [name, fingerprint] : ledger_) text += fingerprint + ' ' + name + '\n';
  WriteFile(folder_ / kLedger, text);
}

}  // namespace bake
